#pragma once

#include <QImage>
#include <QString>

// The largest preview picture, in decoded bytes (four per pixel, the most a
// bitmap decodes to): a few times a screen, far above the 230 x 250 pictures
// the build draws, and small enough that a bad header cannot make the
// program allocate what it does not need.
inline constexpr int kMaxPreviewMegabytes = 32;
inline constexpr qint64 kMaxPreviewPixels = qint64(kMaxPreviewMegabytes) * 1024 * 1024 / 4;

// Loads the bitmap file fileName (relative names are taken from the current
// working directory). On success returns the picture; on failure returns a
// null image and, when errorMessage is given, a message naming the file.
//
// What is decoded is exactly what was checked: the file is opened without
// blocking and must then be a regular file (a folder, a named pipe or a
// device of that name fails at once instead of hanging), it is read whole
// into memory, and its header must describe an uncompressed bitmap of at
// most kMaxPreviewPixels whose pixel data lies after the header, the masks
// and the colour table and is there in full. Only then is it decoded, under
// an allocation limit of kMaxPreviewMegabytes; an indexed picture with a
// pixel value past its colour table is refused after decoding.
QImage LoadPreview(const QString& fileName, QString* errorMessage = nullptr);

// Decodes the bytes of a bitmap file under the same checks; on failure
// returns a null image and, when reason is given, why.
QImage DecodePreview(const QByteArray& bytes, QString* reason = nullptr);

// The file name of the preview picture of digit text: "trigger" + digit + ".bmp".
QString PreviewFileName(const QString& digit);

// The twice-as-large picture beside a preview file, by the toolkit's
// convention: "trigger3.bmp" gives "trigger3@2x.bmp", in the same folder.
QString HighResolutionPreviewName(const QString& fileName);

// What a preview box shows on a screen of the given device scale: the
// picture of fileName and, where the scale is above 1 and the @2x file
// beside it passes the same checks and is exactly twice its size, the @2x
// picture in its place, of device pixel ratio 2 (so of the same logical
// size). A @2x file that is absent or of another size is passed over; one
// that fails the checks is passed over with its message in errorMessage
// (the 1x picture is still returned). When fileName itself fails, a null
// image and its message.
QImage LoadPreviewForScale(const QString& fileName, qreal scale, QString* errorMessage = nullptr);
