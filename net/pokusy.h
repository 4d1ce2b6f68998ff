#pragma once
// Wrong codes by address: after five from one address the host stops
// answering it for a minute, so that the six-digit code cannot be guessed
// by trying. The addresses kept are bounded, the oldest forgotten first.

#include <cstdint>
#include <string>
#include <vector>

namespace net {

class Pokusy {
public:
    static constexpr int NEJVIC = 5;
    static constexpr std::int64_t BLOKACE_MS = 60000;
    static constexpr std::size_t ADRES = 256;

    // Whether `adresa` is turned away now.
    bool blokovana(const std::string& adresa, std::int64_t ted) const;
    void spatny(const std::string& adresa, std::int64_t ted);
    // A right code forgets the wrong ones.
    void dobry(const std::string& adresa);

private:
    struct Zaznam {
        std::string adresa;
        int spatnych = 0;
        std::int64_t posledni = 0;
        std::int64_t do_ = 0;   // blocked until then
    };
    std::vector<Zaznam> zaznamy_;
};

}  // namespace net
