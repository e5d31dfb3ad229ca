#pragma once

// Writes a sheet of the pictures of kept coverings on a thread of its own, so
// that the window stays responsive while thousands of pictures are drawn and
// encoded: more pictures than a sheet holds go to numbered files, each
// written whole or not at all. It reports each file written and the end as
// signals in the writer's own thread. A writer asked to stop ends after the
// file it is writing; the destructor stops it and waits.

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>

#include "kept_coverings.h"
#include "picture/picture_format.h"

namespace tessalune {

class SheetWriter : public QObject {
    Q_OBJECT

public:
    explicit SheetWriter(QObject* parent = nullptr);
    ~SheetWriter() override;
    SheetWriter(const SheetWriter&) = delete;
    SheetWriter& operator=(const SheetWriter&) = delete;

    // Starts writing the sheet of every covering kept, in order, to path
    // (numbered files beside it when it takes more than one); nothing while
    // it writes one already.
    void Start(std::shared_ptr<const KeptCoverings> coverings, PictureFormat format, const QString& path);
    void Stop();
    bool Writing() const { return thread_.joinable(); }

    // The sheet's files: as many as the coverings need, MostSheetPictures to a file.
    static int FilesFor(int coverings);

signals:
    void FileWritten(int files, int of);
    // The files written, and why the next one was not when not all were
    // (empty when stopped).
    void Finished(const QStringList& written, const QString& problem);

private:
    void Joined();

    std::thread thread_;
    std::atomic<bool> stop_{false};
};

}  // namespace tessalune
