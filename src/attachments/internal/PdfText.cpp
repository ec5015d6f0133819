#include "attachments/internal/PdfText.h"

#include <QFile>

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <memory>

namespace tessaro {

namespace {

/// Poppler reports every oddity of a file on standard error; a document it cannot read is an
/// error we report ourselves.
void silence(const std::string&, void*) {}

} // namespace

std::expected<QStringList, MeetingDocumentError> readPdfPages(const QString& filePath)
{
    poppler::set_debug_error_function(silence, nullptr);
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_file(QFile::encodeName(filePath).toStdString()));
    if (!document)
        return std::unexpected(MeetingDocumentError::unreadable);
    if (document->is_locked())
        return std::unexpected(MeetingDocumentError::locked);
    QStringList pages;
    const int count = document->pages();
    pages.reserve(count);
    for (int index = 0; index < count; ++index) {
        const std::unique_ptr<poppler::page> page(document->create_page(index));
        if (!page) {
            pages.append(QString());
            continue;
        }
        const poppler::byte_array utf8 = page->text().to_utf8();
        pages.append(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    }
    return pages;
}

} // namespace tessaro
