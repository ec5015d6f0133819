#include "store/MeetingDocument.h"

#include "store/Meeting.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace tessaro {

using namespace Qt::StringLiterals;

std::optional<MeetingDocumentKind> documentKind(const QString& fileExtension)
{
    const QString extension = fileExtension.toLower();
    if (extension == u"pdf"_s)
        return MeetingDocumentKind::pdf;
    if (extension == u"txt"_s || extension == u"text"_s)
        return MeetingDocumentKind::txt;
    if (extension == u"md"_s || extension == u"markdown"_s)
        return MeetingDocumentKind::md;
    if (extension == u"rtf"_s)
        return MeetingDocumentKind::rtf;
    return std::nullopt;
}

MeetingDocument::MeetingDocument(QUuid id, QString fileName, MeetingDocumentKind kind, QString extractedText,
                                 std::optional<qint64> pageCount, QDateTime addedAt,
                                 std::optional<QString> relativePath)
    : id(id)
    , fileName(std::move(fileName))
    , kindRaw(rawValue(kind))
    , extractedText(std::move(extractedText))
    , pageCount(pageCount)
    , addedAt(std::move(addedAt))
    , relativePath(std::move(relativePath))
{
}

MeetingDocumentKind MeetingDocument::kind() const
{
    return fromRawValue<MeetingDocumentKind>(kindRaw).value_or(MeetingDocumentKind::txt);
}

bool MeetingDocument::hasText() const
{
    return std::any_of(extractedText.begin(), extractedText.end(), [](QChar c) { return !c.isSpace(); });
}

QString MeetingDocument::detailLabel() const
{
    if (pageCount) {
        const int count = int(std::clamp<qint64>(*pageCount, 0, std::numeric_limits<int>::max()));
        //: %n is the number of pages of an attached PDF
        return QCoreApplication::translate("MeetingDocument", "%n pages", nullptr, count);
    }
    switch (kind()) {
    case MeetingDocumentKind::pdf:
        return u"PDF"_s;
    case MeetingDocumentKind::txt:
        return QCoreApplication::translate("MeetingDocument", "Plain text");
    case MeetingDocumentKind::md:
        return u"Markdown"_s;
    case MeetingDocumentKind::rtf:
        return QCoreApplication::translate("MeetingDocument", "Rich text");
    }
    return {};
}

std::optional<QString> MeetingDocument::noTextNotice() const
{
    if (hasText())
        return std::nullopt;
    if (kind() == MeetingDocumentKind::pdf)
        return QCoreApplication::translate("MeetingDocument", "No text found \u2014 scanned PDF");
    return QCoreApplication::translate("MeetingDocument", "No text found");
}

std::shared_ptr<Meeting> MeetingDocument::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

void MeetingDocument::sortInDisplayOrder(std::vector<std::shared_ptr<MeetingDocument>>& documents)
{
    std::stable_sort(documents.begin(), documents.end(), [](const auto& a, const auto& b) {
        if (a->addedAt != b->addedAt)
            return a->addedAt < b->addedAt;
        return a->fileName < b->fileName;
    });
}

const Entity& MeetingDocument::staticEntity()
{
    static const Entity entity =
        describe(u"MeetingDocument"_s,
                 {u"id"_s, u"fileName"_s, u"kindRaw"_s, u"extractedText"_s, u"pageCount"_s, u"addedAt"_s,
                  u"relativePath"_s},
                 19, u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

} // namespace tessaro
