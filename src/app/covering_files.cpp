#include "covering_files.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "picture/board_svg.h"

namespace tessalune {

std::optional<PictureFormat> PictureFormatOf(const QString& path) {
    return PictureFormatByEnding(QFileInfo(path).fileName().toStdString());
}

QByteArray PictureFileBytes(PictureFormat format, const QImage& shown, const BoardPicture& picture) {
    if (format == PictureFormat::Svg)
        return QByteArray::fromStdString(BoardSvg(picture, shown.width(), shown.height()));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    shown.save(&buffer, "PNG");
    return bytes;
}

QByteArray SheetFileBytes(PictureFormat format, const BoardDefinition& board, std::span<const SheetPicture> pictures,
                          QString* problem) {
    const SheetLayout layout = SheetLayoutOf(board, pictures.size(), pictures.back().Number);
    if (format == PictureFormat::Svg) return QByteArray::fromStdString(SheetSvg(layout, pictures));
    if (std::int64_t{layout.Width} * layout.Height > MostSheetPixels) {
        *problem = QStringLiteral("a PNG sheet of %1 x %2 pixels is too large; save it as SVG")
                       .arg(layout.Width)
                       .arg(layout.Height);
        return {};
    }
    Canvas canvas(layout.Width, layout.Height);
    DrawSheet(canvas, layout, pictures);
    const QImage image(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                       canvas.Width() * static_cast<qsizetype>(sizeof(std::uint32_t)), QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString NumberedSheetPath(const QString& path, int number) {
    const QFileInfo file(path);
    return file.dir().filePath(QStringLiteral("%1-%2.%3").arg(file.completeBaseName()).arg(number).arg(file.suffix()));
}

QString AskSavePath(QWidget* parent, const SaveChoice& choice) {
    QFileDialog dialog(parent, choice.Title);
    dialog.setObjectName(choice.ObjectName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(choice.Filters);
    dialog.setDefaultSuffix(choice.DefaultSuffix);
    // A name without an ending gets the chosen filter's, such as "svg".
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &choice](const QString& filter) {
        static const QRegularExpression ending(QStringLiteral("\\*\\.(\\w+)"));
        const QRegularExpressionMatch match = ending.match(filter);
        dialog.setDefaultSuffix(match.hasMatch() ? match.captured(1) : choice.DefaultSuffix);
    });
    dialog.setSizeGripEnabled(true);
    if (!choice.Folder.isEmpty()) dialog.setDirectory(choice.Folder);
    if (!choice.FileName.isEmpty()) dialog.selectFile(choice.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace tessalune
