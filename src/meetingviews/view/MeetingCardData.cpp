#include "meetingviews/view/MeetingCardData.h"

using namespace Qt::StringLiterals;

namespace tessaro {

MeetingCardData::MeetingCardData(const MeetingCardContent& content, const QLocale& locale)
    : m_content(content)
    , m_tag(content.statusTag())
    , m_percentText(content.percentText(locale))
    , m_metaParts(content.metaParts(locale))
    , m_accessibilitySummary(content.accessibilitySummary(locale))
{
}

QString MeetingCardData::modeSymbol() const
{
    return m_content.mode == MeetingMode::videoCall ? u"video"_s : u"person.2"_s;
}

QString MeetingCardData::metaText() const
{
    return m_metaParts.join(u" · "_s);
}

QString MeetingCardData::momentsText() const
{
    return tessaro::momentsText(m_content.markerCount);
}

} // namespace tessaro
