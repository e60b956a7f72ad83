/*
 * Writes and reads the picture records of one resource. appendRenderedPicture lays each record
 * out, and forEachRecord walks the same layout, handing each record's name, size and pixel pointer
 * to a visitor. renderedPicture stops at the first record that matches both name and exact size,
 * and copies it; renderedSizes visits every record. The reader stops quietly at a record that
 * overruns the data.
 */
#include "drawing/rendered_pictures.h"

#include <QResource>

#include <cstring>
#include <string_view>

namespace drawing
{
namespace
{

constexpr qsizetype kBytesPerPixel = 4;
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

qsizetype padded(qsizetype length)
{
    // Rounds up to a multiple of four: 5 gives 8, 8 stays 8, 0 stays 0.
    return (length + 3) & ~qsizetype(3);
}

struct Record {
    std::string_view name;
    QSize size;
    const uchar* pixels;
};

// Calls visit(record) for every well-formed record until it returns true; stops at the first
// record that does not fit in the data.
template <class Visit> void forEachRecord(Visit visit)
{
    const QResource resource(QString::fromLatin1(kRenderedPicturesResource));
    // A compressed resource's data holds compressed bytes, not this layout.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return;
    const uchar* data = resource.data();
    const qsizetype size = qsizetype(resource.size());
    qsizetype at = 0;
    const auto readWord = [&](quint32& word) {
        if (size - at < qsizetype(sizeof word))
            return false;
        // Copied rather than dereferenced, since the data need not be aligned for a quint32.
        std::memcpy(&word, data + at, sizeof word);
        at += qsizetype(sizeof word);
        return true;
    };
    quint32 nameLength = 0;
    while (readWord(nameLength)) {
        if (size - at < padded(qsizetype(nameLength)))
            return;
        const std::string_view name(reinterpret_cast<const char*>(data + at), nameLength);
        at += padded(qsizetype(nameLength));
        quint32 width = 0;
        quint32 height = 0;
        // The cap of 32768 per side keeps both values within int for QSize and bounds the pixel
        // bytes at 2^32.
        if (!readWord(width) || !readWord(height) || width > 1u << 15 || height > 1u << 15)
            return;
        const qsizetype bytes = qsizetype(width) * qsizetype(height) * kBytesPerPixel;
        if (size - at < bytes)
            return;
        // The name and the pixels point into the resource's data; a true result from visit ends
        // the walk.
        if (visit(Record{name, QSize(int(width), int(height)), data + at}))
            return;
        at += bytes;
    }
}

void appendWord(QByteArray& records, quint32 word)
{
    records.append(reinterpret_cast<const char*>(&word), sizeof word);
}

} // namespace

void appendRenderedPicture(QByteArray& records, const char* name, const QImage& image)
{
    Q_ASSERT(image.format() == kFormat);
    const std::string_view nameView(name);
    // Written in the order forEachRecord reads: length, name, zero padding, width, height, rows,
    // with each word's four bytes in machine order.
    appendWord(records, quint32(nameView.size()));
    records.append(nameView.data(), qsizetype(nameView.size()));
    records.append(padded(qsizetype(nameView.size())) - qsizetype(nameView.size()), '\0');
    appendWord(records, quint32(image.width()));
    appendWord(records, quint32(image.height()));
    // Each row copies only width×4 bytes, which matches the width×height×4 pixel bytes the reader
    // expects.
    for (int y = 0; y < image.height(); ++y)
        records.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                       qsizetype(image.width()) * kBytesPerPixel);
}

QImage renderedPicture(const char* name, QSize pixelSize)
{
    QImage image;
    forEachRecord([&](const Record& record) {
        if (record.name != name || record.size != pixelSize)
            return false;
        // A copy, since resource data need not be aligned as QImage requires.
        image = QImage(pixelSize, kFormat);
        std::memcpy(image.bits(), record.pixels, std::size_t(image.sizeInBytes()));
        return true;
    });
    return image;
}

QList<QSize> renderedSizes(const char* name)
{
    QList<QSize> sizes;
    forEachRecord([&](const Record& record) {
        if (record.name == name)
            sizes.append(record.size);
        // Returning false keeps the walk going, so the size of every matching record is collected.
        return false;
    });
    return sizes;
}

} // namespace drawing
