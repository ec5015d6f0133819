#pragma once

#include <QString>

namespace tessaro {

/// A failure of the meeting store.
struct StoreError {
    enum class Code {
        openFailed,          ///< the database could not be opened or created
        newerSchema,         ///< the database was written by a newer version of the application
        readOnly,            ///< a write was asked of a store opened read-only
        fetchFailed,         ///< a query failed
        saveFailed,          ///< a save failed and was rolled back
        fileStoreFailed,     ///< the meeting's folder could not be created or removed
        wrongThread,         ///< the store was called from a thread other than its own
        conflict,            ///< another process changed or deleted a row since it was read
        invalidValue,        ///< a member holds a value the database cannot keep (a non-finite number)
        damaged,             ///< the database file is damaged and cannot be read
        notWritable,         ///< the folder or the file of the database cannot be written to
    };

    Code code;
    /// What went wrong, for the developer log and the fatal message at launch.
    QString detail;

    /// A message that can be shown to the user.
    QString message() const;
    /// The message followed by the developer detail.
    QString description() const;
};

} // namespace tessaro
