#include "ui/znak.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// libjpeg's default error handler ends the process; this one jumps back to
// the decoder, which then gives up on the picture.
struct Chyby {
    jpeg_error_mgr mgr;
    std::jmp_buf skok;
};

[[noreturn]] void konec(j_common_ptr c)
{
    std::longjmp(reinterpret_cast<Chyby*>(c->err)->skok, 1);
}

// Level -1 is a warning about damaged data (a truncated file, a broken
// marker): libjpeg would fill the rest with grey, we treat it as an error.
// Trace messages (level 0 and up) are dropped, and nothing goes to stderr.
void zprava(j_common_ptr c, int uroven)
{
    if (uroven < 0)
        konec(c);
}

// Only plain data lives in this frame, so the jump back from libjpeg skips
// no destructor; the picture belongs to the caller.
bool dekoduj(jpeg_decompress_struct& info, Chyby& chyby, const QByteArray& data, QImage& obraz)
{
    if (setjmp(chyby.skok))
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    obraz = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    if (obraz.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW radek = obraz.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &radek, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

QImage dekodujJpeg(const QByteArray& data)
{
    jpeg_decompress_struct info{};
    Chyby chyby{};
    info.err = jpeg_std_error(&chyby.mgr);
    chyby.mgr.error_exit = konec;
    chyby.mgr.emit_message = zprava;
    QImage obraz;
    const bool hotovo = dekoduj(info, chyby, data, obraz);
    jpeg_destroy_decompress(&info);
    return hotovo ? obraz : QImage();
}

QImage znak()
{
    QFile f(QStringLiteral(":/znak.jpg"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return dekodujJpeg(f.readAll());
}
