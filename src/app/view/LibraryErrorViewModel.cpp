#include "app/view/LibraryErrorViewModel.h"

#include <QFileInfo>

namespace tessaro {

LibraryErrorViewModel::LibraryErrorViewModel(StoreError error, QString libraryPath, FileRevealer reveal,
                                             std::function<void()> quit, QObject* parent)
    : QObject(parent)
    , m_error(std::move(error))
    , m_libraryPath(std::move(libraryPath))
    , m_reveal(std::move(reveal))
    , m_quit(std::move(quit))
{
}

QString LibraryErrorViewModel::title() const
{
    return tr("Velmora can't open your meeting library");
}

QString LibraryErrorViewModel::explanation() const
{
    switch (m_error.code) {
    case StoreError::Code::damaged:
        return tr("The library file is damaged, so your meetings can't be read from it. Velmora hasn't changed it. "
                  "Keep a copy of the file, then put back a copy from a backup, or move the file aside to start a "
                  "new library.");
    case StoreError::Code::notWritable:
        return tr("Velmora can't write to the folder that holds your meeting library. Make sure the folder belongs "
                  "to you and isn't read-only, then open Velmora again. Nothing was changed.");
    case StoreError::Code::newerSchema:
        return tr("Your meeting library was saved by a newer version of Velmora. Update Velmora to open it. "
                  "Velmora hasn't changed it.");
    default:
        return tr("Something kept Velmora from opening the library file. Velmora hasn't changed it. Make sure the "
                  "file below is there and can be read, then open Velmora again.");
    }
}

void LibraryErrorViewModel::showInFiles()
{
    // A library that was never created has no file to select: its folder is shown instead.
    const QFileInfo file(m_libraryPath);
    m_reveal(file.exists() ? m_libraryPath : file.absolutePath());
}

void LibraryErrorViewModel::quit()
{
    m_quit();
}

} // namespace tessaro
