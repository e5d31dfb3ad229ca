/*
 * Turns pictures into the bytes of PNG or SVG files and asks the user for a path. The two byte
 * functions only build data in memory; writing it to the chosen path is left to the caller.
 * PictureFormatOf can then tell from that path which format to pass to them.
 */
#include "covering_files.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>
#include <vector>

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
    // Both handlers fill *problem and fall through to the empty result. On success *problem is
    // left untouched, so it says nothing unless the result is empty.
    try {
        const std::vector<unsigned char> bytes = SheetBytes(board, pictures, format);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    } catch (const SheetTooLarge& large) {
        *problem = QStringLiteral("a PNG sheet of %1 x %2 pixels is too large; save it as SVG")
                       .arg(large.Width())
                       .arg(large.Height());
    } catch (const std::runtime_error& error) {
        *problem = QString::fromStdString(error.what());
    }
    return {};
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
        // Takes the first ending in the filter: "Pictures (*.svg)" gives "svg". A filter such as
        // "All files (*)" does not match and brings back the default suffix.
        static const QRegularExpression ending(QStringLiteral("\\*\\.(\\w+)"));
        const QRegularExpressionMatch match = ending.match(filter);
        // The references captured here stay valid because the dialog runs and ends inside this
        // function.
        dialog.setDefaultSuffix(match.hasMatch() ? match.captured(1) : choice.DefaultSuffix);
    });
    dialog.setSizeGripEnabled(true);
    if (!choice.Folder.isEmpty()) dialog.setDirectory(choice.Folder);
    if (!choice.FileName.isEmpty()) dialog.selectFile(choice.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace tessalune
