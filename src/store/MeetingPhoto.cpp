#include "store/MeetingPhoto.h"

#include "store/Meeting.h"

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

MeetingPhoto::MeetingPhoto(QUuid id, QString recognizedText, QDateTime addedAt, std::optional<QString> relativePath)
    : id(id)
    , recognizedText(std::move(recognizedText))
    , addedAt(std::move(addedAt))
    , relativePath(std::move(relativePath))
{
}

bool MeetingPhoto::hasText() const
{
    return std::any_of(recognizedText.begin(), recognizedText.end(), [](QChar c) { return !c.isSpace(); });
}

std::shared_ptr<Meeting> MeetingPhoto::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

QString MeetingPhoto::fileName(const QUuid& id)
{
    return u"photo-"_s + uuidText(id) + u".jpg"_s;
}

void MeetingPhoto::sortInDisplayOrder(std::vector<std::shared_ptr<MeetingPhoto>>& photos)
{
    std::stable_sort(photos.begin(), photos.end(), [](const auto& a, const auto& b) {
        if (a->addedAt != b->addedAt)
            return a->addedAt < b->addedAt;
        return uuidText(a->id) < uuidText(b->id);
    });
}

const Entity& MeetingPhoto::staticEntity()
{
    static const Entity entity = describe(u"MeetingPhoto"_s,
                                          {u"id"_s, u"recognizedText"_s, u"addedAt"_s, u"relativePath"_s}, 20,
                                          u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

} // namespace tessaro
