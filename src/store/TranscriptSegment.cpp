#include "store/TranscriptSegment.h"

#include "store/Meeting.h"

namespace tessaro {

using namespace Qt::StringLiterals;

TranscriptSegment::TranscriptSegment(QUuid id, QString text, double startTime, double endTime, Speaker speaker,
                                     qint64 speakerIndex, bool edited)
    : id(id)
    , text(std::move(text))
    , startTime(startTime)
    , endTime(endTime)
    , speaker(speaker)
    , speakerIndex(speakerIndex)
    , edited(edited)
{
}

std::shared_ptr<Meeting> TranscriptSegment::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

const Entity& TranscriptSegment::staticEntity()
{
    static const Entity entity =
        describe(u"TranscriptSegment"_s,
                 {u"id"_s, u"text"_s, u"startTime"_s, u"endTime"_s, u"speaker"_s, u"speakerIndex"_s, u"edited"_s,
                  u"translatedText"_s, u"interviewRoleRaw"_s},
                 4, u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

} // namespace tessaro
