#include "calendar/internal/MeetingLinkDetector.h"

#include <QRegularExpression>
#include <QUrl>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

bool isHostOrSubdomain(const QString& host, QStringView domain)
{
    return host == domain || (host.endsWith(domain) && host.at(host.size() - domain.size() - 1) == u'.');
}

std::optional<MeetingPlatform> platformOfHost(const QString& host)
{
    if (host == u"meet.google.com")
        return MeetingPlatform::googleMeet;
    // Zoom hands out company subdomains such as "acme.zoom.us" or "us02web.zoom.us".
    if (isHostOrSubdomain(host, u"zoom.us") || isHostOrSubdomain(host, u"zoomgov.com"))
        return MeetingPlatform::zoom;
    if (host == u"teams.microsoft.com" || host == u"teams.live.com")
        return MeetingPlatform::teams;
    return std::nullopt;
}

std::optional<MeetingPlatform> platformInText(QStringView text)
{
    // Links are often written without a scheme in locations ("zoom.us/j/123"), so hosts are
    // matched on any run of URL characters that looks like a domain.
    static const QRegularExpression link(uR"((?:https?://)?([A-Za-z0-9.-]+\.[A-Za-z]{2,})(?:[/?#][^\s<>"]*)?)"_s);
    for (auto match = link.globalMatch(text); match.hasNext();) {
        const QString host = match.next().captured(1).toLower();
        if (auto platform = platformOfHost(host))
            return platform;
    }
    return std::nullopt;
}

} // namespace

std::optional<MeetingPlatform> detectMeetingPlatform(QStringView url, QStringView location, QStringView description)
{
    for (QStringView field : {url, location, description}) {
        if (auto platform = platformInText(field))
            return platform;
    }
    return std::nullopt;
}

} // namespace tessaro
