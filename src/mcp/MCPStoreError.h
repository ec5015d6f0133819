#pragma once

#include "store/StoreError.h"

#include <QString>

#include <variant>

namespace tessaro {

/// The meeting library cannot be served because the application has not created its store yet.
struct MCPStoreError {
    enum class Code {
        missing, ///< no store file at the application's database path
    };
    Code code = Code::missing;

    bool operator==(const MCPStoreError&) const = default;
    /// "The Velmora database does not exist yet".
    QString description() const;
};

/// Why the meeting library could not be opened: no store file yet, or the store's own error
/// (a newer schema, an unreadable file), passed on unchanged.
using MCPLibraryOpenError = std::variant<MCPStoreError, StoreError>;

/// The description of either failure, for the log and the client.
QString description(const MCPLibraryOpenError& error);

} // namespace tessaro
