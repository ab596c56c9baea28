/*
 * Decodes a JPEG byte array into an RGB image, turning libjpeg's fatal errors into a plain failure
 * by jumping back to the step that was running. DecodeJpeg owns the decoder and the image, starts
 * the decoding, reads the rows into the image and releases the decoder whether or not these steps
 * succeed.
 */
#include "component/picture/JpegImage.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// `base` must stay the first member: libjpeg hands back a pointer to it, and errorExit casts that
// to the whole ErrorManager.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void errorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

// Level -1 is a warning about damaged data; the higher levels are traces. A picture that ends
// early is refused; stray bytes between markers, common in camera files, are not.
void emitMessage(j_common_ptr info, int level)
{
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC))
        errorExit(info);
}

struct Decoder {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    bool tooLarge = false;
};

// Each step arms its own jump, so no C++ object lives across a longjmp.
bool startDecoding(Decoder& d, const QByteArray& bytes)
{
    if (setjmp(d.errors.jump))
        return false;
    // libjpeg reads straight from this buffer without copying it, so `bytes` must live until
    // decoding ends.
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    d.tooLarge = static_cast<long long>(d.info.output_width) * d.info.output_height > kMaxPicturePixels;
    // Three components match the three bytes per pixel of Format_RGB888, which readRows fills
    // directly.
    return d.info.output_components == 3 && !d.tooLarge;
}

bool readRows(Decoder& d, uchar* bits, qsizetype bytesPerLine)
{
    if (setjmp(d.errors.jump))
        return false;
    while (d.info.output_scanline < d.info.output_height) {
        // QImage pads its lines to four bytes: a row 5 pixels wide takes 15 bytes but starts 16
        // after the last, so the stride must come from bytesPerLine.
        JSAMPROW row = bits + static_cast<qsizetype>(d.info.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes, bool* tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    if (bytes.isEmpty())
        return {};
    Decoder d;
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = errorExit;
    d.errors.base.emit_message = emitMessage;
    jpeg_create_decompress(&d.info);
    QImage image;
    if (startDecoding(d, bytes)) {
        image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                       QImage::Format_RGB888);
        if (image.isNull() || !readRows(d, image.bits(), image.bytesPerLine()))
            image = QImage();
    }
    jpeg_destroy_decompress(&d.info);
    if (tooLarge)
        *tooLarge = d.tooLarge;
    return image;
}
