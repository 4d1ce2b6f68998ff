#pragma once
// Reading the settings file whole, and replacing it whole without ever leaving
// it half written.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ini {

// The file's bytes; nothing when it is missing, is not a regular file (a
// folder, a pipe that would block) or cannot be read.
std::optional<std::string> precti(const std::string& cesta);

// The bytes a rewrite starts from: "" for a missing file; nothing when the file
// is there but must not or cannot be rewritten: not a regular file, its owner's
// write permission bit clear (the "read-only attribute", which stops even
// root), no write access, or unreadable, which would lose its content.
std::optional<std::string> prectiProZapis(const std::string& cesta);

// Puts `obsah` in place of the file: a temporary file beside it is written,
// flushed to the disk and renamed over the old one, taking the old file's
// permission bits. On failure (false) the old file is untouched and the
// temporary file is gone.
// A symbolic link (or a chain of them) stays: the file it leads to is replaced,
// with the temporary file in that file's folder, and a link to a missing file
// creates that file. A loop of links, or a folder at the end that cannot be
// written, is a failure.
bool nahrad(const std::string& cesta, std::string_view obsah);

// One read–change–write of the settings file `cesta`, under the lock of the
// file at the end of its links (see Zamek), so that no other copy's write
// falls between the reading and the writing: the file's bytes as
// prectiProZapis gives them go to `zmena`, and the text it gives replaces the
// file as nahrad does. False, with the file as it was, when the lock cannot
// be had within CEKANI_NA_ZAMEK, or the file cannot be read or replaced.
// `zmena` giving nothing, or the very bytes the file holds, writes nothing.
// An exception from `zmena` passes through, nothing written.
bool prepis(const std::string& cesta,
            const std::function<std::optional<std::string>(const std::string& obsah)>& zmena);

// Removes what writes of the settings file `cesta` left when their process
// was killed in the middle: temporary files of nahrad's own naming, beside
// the file at the end of its links, whose process no longer runs. Only when
// no other copy is writing (the lock is had at once, else nothing is done),
// and only regular files of exactly that naming; a link is never followed.
void uklid(const std::string& cesta);

}  // namespace ini
