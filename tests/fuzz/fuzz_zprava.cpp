// The wire's decoder on any bytes: the stream is cut into frames, each frame
// is a message or refused with its reason, and a message read writes back to
// exactly the bytes it came from. Nothing is kept beyond one frame.
//
// The same bytes as a datagram answering a search on the local network: an
// answer read writes back to them.
//
// Input: the bytes a peer sends.

#include <cstdint>
#include <vector>

#include "fuzz.h"
#include "net/objev.h"
#include "net/ramce.h"
#include "net/zprava.h"

using fuzz::over;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (const std::optional<net::Ohlas> o = net::prectiOhlas(data, size)) {
        const std::vector<std::uint8_t> znovu = net::ohlas(*o);
        over(znovu.size() == size && std::equal(znovu.begin(), znovu.end(), data),
             "an answer read does not write back to its bytes");
    }
    net::jeHledani(data, size);

    net::Ramce ramce;
    const std::uint8_t* d = data;
    std::size_t n = size;
    for (;;) {
        const net::Ramce::Stav s = ramce.vezmi(d, n);
        over(ramce.telo().size() <= net::NEJVIC_TELO, "a frame grew over the limit");
        if (s == net::Ramce::Stav::Malo) {
            over(n == 0, "bytes left untaken while a frame waits for more");
            break;
        }
        if (s == net::Ramce::Stav::Vada) {
            over(ramce.vada() != net::Vada::Zadna, "a broken stream without its reason");
            break;
        }
        const std::vector<std::uint8_t>& telo = ramce.telo();
        const net::Dekodovano dek = net::dekoduj(telo.data(), telo.size());
        over(dek.zprava.has_value() == (dek.vada == net::Vada::Zadna), "a message and a fault at once, or neither");
        if (!dek.zprava)
            continue;
        const auto* a = std::get_if<net::Ahoj>(&*dek.zprava);
        // A hello of another version is read only as far as its version.
        if (a && a->verze != net::VERZE)
            continue;
        const std::vector<std::uint8_t> znovu = net::zakoduj(*dek.zprava);
        over(znovu.size() == telo.size() + 2 && std::equal(telo.begin(), telo.end(), znovu.begin() + 2),
             "a message read does not write back to its bytes");
    }
    return 0;
}
