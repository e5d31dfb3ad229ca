#include "sheet_writer.h"

#include <QDir>
#include <QMetaObject>
#include <algorithm>
#include <exception>
#include <vector>

#include "covering_files.h"
#include "picture/board_sheet.h"
#include "user_boards.h"

namespace tessalune {

SheetWriter::SheetWriter(QObject* parent) : QObject(parent) {}

SheetWriter::~SheetWriter() {
    Stop();
    if (thread_.joinable()) thread_.join();
}

int SheetWriter::FilesFor(int coverings) {
    const int perSheet = static_cast<int>(MostSheetPictures);
    return (coverings + perSheet - 1) / perSheet;
}

void SheetWriter::Stop() { stop_.store(true, std::memory_order_relaxed); }

void SheetWriter::Start(std::shared_ptr<const KeptCoverings> coverings, PictureFormat format, const QString& path) {
    if (Writing()) return;
    stop_.store(false, std::memory_order_relaxed);
    thread_ = std::thread([this, coverings = std::move(coverings), format, path] {
        const int perSheet = static_cast<int>(MostSheetPictures);
        const int files = FilesFor(coverings->Size());
        QStringList written;
        QString problem;
        for (int sheet = 1; sheet <= files && !stop_.load(std::memory_order_relaxed); ++sheet) {
            const QString file =
                files == 1 ? path : QString::fromStdString(NumberedSheetName(path.toStdString(), sheet));
            try {
                std::vector<SheetPicture> pictures;
                for (int number = (sheet - 1) * perSheet + 1; number <= std::min(sheet * perSheet, coverings->Size());
                     ++number)
                    pictures.push_back({number, coverings->PictureOf(number)});
                const QByteArray bytes = SheetFileBytes(format, coverings->Board(), pictures, &problem);
                if (!bytes.isEmpty()) WriteFileWhole(file, bytes, &problem);
            } catch (const std::exception& error) {
                problem = QString::fromUtf8(error.what());
            }
            if (!problem.isEmpty()) {
                problem = QStringLiteral("Cannot save the sheet to %1: %2").arg(QDir::toNativeSeparators(file), problem);
                break;
            }
            written.append(QDir::toNativeSeparators(file));
            emit FileWritten(sheet, files);
        }
        QMetaObject::invokeMethod(this, [this, written, problem] {
            Joined();
            emit Finished(written, problem);
        }, Qt::QueuedConnection);
    });
}

void SheetWriter::Joined() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace tessalune
