#pragma once

#include "recording/AudioImport.h"

#include <QDateTime>

#include <expected>
#include <optional>

namespace tessaro {

/// When the media was made: the container's "creation_time" tag, else the file's creation
/// (birth) time; none when neither is known.
std::optional<QDateTime> mediaCreationDate(const QString& path);

/// Reads back a written "mic.m4a": its length, rate and channels. Files under one second, or
/// without a rate, are removed and give `empty`.
std::expected<ImportedAudio, ImportError> readImportedAudio(const QString& path);

} // namespace tessaro
