#pragma once

#include <QString>

namespace tessaro {

/// Why an audio or video file could not be imported.
struct ImportError {
    enum class Code {
        unreadable,    ///< no audio stream that can be decoded
        empty,         ///< no audio, or under one second of it
        noAccess,      ///< the path is not a readable file
        storageFailed, ///< the meeting's folder or the written file could not be created or read
        cancelled,     ///< the user cancelled; callers do not report it
    };
    Code code;
    QString detail; ///< developer detail for the log, never shown

    bool operator==(const ImportError& other) const { return code == other.code; }
    /// The message shown to the user.
    QString message() const;
};

} // namespace tessaro
