#pragma once

#include <QString>

namespace tessaro {

/// A failure of the voice profile store or of its cloud mirror.
struct VoiceProfileStoreError {
    enum class Code {
        invalidEmbedding, ///< the embedding cannot be brought to unit length
        emptyName,        ///< the name is empty after trimming
        readFailed,       ///< a store file exists but cannot be read
        decodeFailed,     ///< a store file does not hold what it should
        writeFailed,      ///< a store file or its folder cannot be written
        cloudFailed,      ///< the cloud mirror refused or could not be reached
    };
    Code code;
    QString detail; ///< for developers: the file and the system's reason

    /// Equal by code: the detail is for logs.
    bool operator==(const VoiceProfileStoreError& other) const { return code == other.code; }
    /// The user-facing English message.
    QString description() const;
};

} // namespace tessaro
