#include "covering_files.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "picture/board_svg.h"

namespace tessalune {

std::optional<PictureFormat> PictureFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png")) return PictureFormat::Png;
    if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
    return std::nullopt;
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
