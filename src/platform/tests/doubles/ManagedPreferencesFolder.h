#pragma once

#include "platform/ManagedConfiguration.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

#include <utility>

namespace tessaro::testing {

/// One key of a managed file and its value written as property-list XML, e.g. "<true/>".
using ManagedEntry = std::pair<QString, QString>;

/// A temporary stand-in for /etc/orvanta that writes real managed files, owned by the user
/// running the tests.
class ManagedPreferencesFolder {
public:
    /// The four managed files, from the weakest to the strongest.
    enum class Source { Machine, User, ForcedDefaults, ManagedSuite };

    /// The login name the folder's user file is written for.
    static QString userName();

    ManagedPreferencesFolder();

    /// The folder to hand to ManagedConfiguration as its directory.
    QString path() const;

    /// The path of one source's file inside the folder.
    QString filePath(Source source) const;

    /// Writes one source as a dictionary of `entries` with the given permission bits.
    QString write(Source source, const QList<ManagedEntry>& entries, mode_t mode = 0644);

    /// Writes one source with exactly the bytes given.
    QString writeDocument(Source source, const QByteArray& document, mode_t mode = 0644);

    /// Loads the folder's files, trusting files owned by the user running the tests.
    ManagedConfiguration load() const;

    /// A property-list document whose dictionary holds `entries`.
    static QByteArray document(const QList<ManagedEntry>& entries);

private:
    QTemporaryDir m_folder;
};

} // namespace tessaro::testing
