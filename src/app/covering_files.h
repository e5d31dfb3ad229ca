#pragma once

// The files the main window saves besides boards: the list of the coverings
// a search found, and the picture on show as PNG or SVG, each written whole
// or not at all; and the file dialog that asks where.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

#include "picture/board_picture.h"

class QWidget;

namespace tessalune {

enum class PictureFormat { Png, Svg };

// The format a picture file's name asks for by its ending (.png or .svg,
// in any case); none for any other name.
std::optional<PictureFormat> PictureFormatOf(const QString& path);

// The picture on show as a file: the pixels of shown as PNG, or the
// picture drawn at the size of shown as SVG.
QByteArray PictureFileBytes(PictureFormat format, const QImage& shown, const BoardPicture& picture);

// What the save dialog offers.
struct SaveChoice {
    QString Title;
    QString ObjectName;
    QStringList Filters;    // "Text files (*.txt)"; the first is chosen
    QString DefaultSuffix;  // added to a name without an ending, unless a filter with one is chosen
    QString Folder;         // shown first
    QString FileName;       // proposed
};

// Asks for a file to save to, in a resizable dialog that asks before a file
// is replaced; the path chosen, or empty when cancelled.
QString AskSavePath(QWidget* parent, const SaveChoice& choice);

}  // namespace tessalune
