#pragma once

#include "app/FileReveal.h"
#include "store/StoreError.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tessaro {

/// The window shown instead of the application when its meeting library cannot be opened: what
/// went wrong in plain words, where the library is, and the user's ways out. Nothing it does
/// writes to the library.
class LibraryErrorViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application with the error")

    /// The window's heading.
    Q_PROPERTY(QString title READ title CONSTANT)
    /// What went wrong and what the user can do, in one short paragraph.
    Q_PROPERTY(QString explanation READ explanation CONSTANT)
    /// The library file's full path, to find it or to copy it.
    Q_PROPERTY(QString libraryPath READ libraryPath CONSTANT)

public:
    /// `error` is why the library did not open; `reveal` shows a file in the file manager; `quit`
    /// ends the application.
    LibraryErrorViewModel(StoreError error, QString libraryPath, FileRevealer reveal, std::function<void()> quit,
                          QObject* parent = nullptr);

    QString title() const;
    QString explanation() const;
    const QString& libraryPath() const { return m_libraryPath; }

    /// "Show in Files": the library file in the file manager (or its folder when the file is missing).
    Q_INVOKABLE void showInFiles();
    /// "Quit".
    Q_INVOKABLE void quit();

private:
    const StoreError m_error;
    const QString m_libraryPath;
    const FileRevealer m_reveal;
    const std::function<void()> m_quit;
};

} // namespace tessaro
