// Fuzz target of the preview loader: feeds the bytes to DecodePreview twice,
// once with every fresh heap block filled with 0x00 and once with 0xff. A
// picture that the loader accepts must come out the same both times (what
// is shown never depends on what the heap held) and must not use a pixel
// value outside its colour table; anything else aborts, as a sanitizer
// report does.
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sanitizer/allocator_interface.h>

#include "widgets/PreviewLoader.h"

namespace {

// Only blocks that come from the sanitizer's primary allocator: calloc()
// clears those after the hook, and leaves the larger, fresh from mmap,
// as they are. The inputs are kept small enough that every picture fits.
constexpr size_t kFillLimit = 64 * 1024;
volatile unsigned char g_fill = 0;

void FillFreshBlock(const volatile void* block, size_t size)
{
    if (size <= kFillLimit)
        std::memset(const_cast<void*>(block), g_fill, size);
}

// The sanitizer installs no hooks without a free hook.
void OnFree(const volatile void*) { }

[[noreturn]] void Fault(const char* what)
{
    std::fprintf(stderr, "fuzz_preview: %s\n", what);
    std::abort();
}

struct Decoded {
    QImage image;
    QString reason;
};

Decoded DecodeWithFill(const QByteArray& bytes, unsigned char fill)
{
    g_fill = fill;
    Decoded d;
    d.image = DecodePreview(bytes, &d.reason);
    g_fill = 0;
    return d;
}

bool IndicesInTable(const QImage& image)
{
    if (image.format() != QImage::Format_Mono && image.format() != QImage::Format_MonoLSB
        && image.format() != QImage::Format_Indexed8)
        return true;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelIndex(x, y) >= image.colorCount())
                return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!__sanitizer_install_malloc_and_free_hooks(FillFreshBlock, OnFree))
        Fault("cannot install the heap fill");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(
        reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Decoded zeros = DecodeWithFill(bytes, 0x00);
    const Decoded ones = DecodeWithFill(bytes, 0xff);
    if (zeros.image.isNull() != ones.image.isNull() || zeros.reason != ones.reason)
        Fault("accepted or refused depending on the heap");
    if (zeros.image.isNull()) {
        if (zeros.reason.isEmpty())
            Fault("refused without a reason");
        return 0;
    }
    if (!IndicesInTable(zeros.image) || !IndicesInTable(ones.image))
        Fault("a pixel value outside the colour table");
    // Compared as shown: converted as drawing converts them.
    const QImage shownZeros = zeros.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage shownOnes = ones.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (shownZeros != shownOnes)
        Fault("the picture depends on what the heap held");
    return 0;
}
