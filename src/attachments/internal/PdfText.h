#pragma once

#include "attachments/AttachmentsError.h"

#include <QString>
#include <QStringList>

#include <expected>

namespace tessaro {

/// The raw text of every page of a PDF, in page order; a page poppler cannot give counts as
/// empty. `unreadable` when the file does not open as a PDF, `locked` when it needs a password.
std::expected<QStringList, MeetingDocumentError> readPdfPages(const QString& filePath);

} // namespace tessaro
