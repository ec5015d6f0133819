#pragma once

#include <QCoreApplication>
#include <QString>

namespace tessaro {

/// Why a meeting's audio cannot be played.
struct PlaybackError {
    Q_DECLARE_TR_FUNCTIONS(PlaybackError)

public:
    enum class Code {
        nothingToPlay, ///< no file could be opened, or every file was empty
    };
    Code code = Code::nothingToPlay;

    /// The message shown to the user.
    QString description() const;

    friend bool operator==(const PlaybackError&, const PlaybackError&) = default;
};

} // namespace tessaro
