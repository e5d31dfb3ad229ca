#pragma once

// The files the main window saves besides boards: the list of the coverings
// a search found, the picture on show and a sheet of the coverings' pictures
// as PNG or SVG, each written whole or not at all; and the file dialog that
// asks where.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "catalogue/board_definition.h"
#include "picture/board_picture.h"
#include "picture/board_sheet.h"
#include "picture/picture_format.h"

class QWidget;

namespace tessalune {

// The format a picture file's name asks for by its ending (.png or .svg,
// in any case); none for any other name, and none for a path that ends in
// a slash, which names no file.
std::optional<PictureFormat> PictureFormatOf(const QString& path);

// The picture on show as a file: the pixels of shown as PNG, or the
// picture drawn at the size of shown as SVG.
QByteArray PictureFileBytes(PictureFormat format, const QImage& shown, const BoardPicture& picture);

// A sheet of the pictures of the board's coverings as a file (SheetBytes);
// empty, and why in *problem, when a PNG sheet would have more than
// MostSheetPixels or cannot be encoded.
QByteArray SheetFileBytes(PictureFormat format, const BoardDefinition& board, std::span<const SheetPicture> pictures,
                          QString* problem);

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
