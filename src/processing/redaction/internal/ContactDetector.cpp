#include "processing/redaction/internal/ContactDetector.h"

#include "processing/redaction/internal/RedactionLogging.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <array>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// Regions tried for numbers written without a country code: the United States, Argentina,
/// Spain, Mexico and Brazil. A number with "+" is found under any of them.
constexpr std::array regions{"US", "AR", "ES", "MX", "BR"};

/// Attempts libphonenumber makes per text before it gives up on further candidates.
constexpr int maximumTries = 1000;

} // namespace

ContactDetector::ContactDetector()
{
    auto compiled = IcuRegex::compile(emailPattern(), IcuRegex::Case::insensitive);
    if (compiled)
        m_email = std::move(*compiled);
    else
        qCWarning(lcRedaction, "El patrón de correo no compila: %s", qUtf8Printable(compiled.error()));
}

QString ContactDetector::emailPattern()
{
    return uR"re((?<![\p{L}\p{N}._%+-])[\p{L}\p{N}._%+-]+@[\p{L}\p{N}](?:[\p{L}\p{N}-]*[\p{L}\p{N}])?(?:\.[\p{L}\p{N}](?:[\p{L}\p{N}-]*[\p{L}\p{N}])?)*\.\p{L}{2,}(?![\p{L}\p{N}-]))re"_s;
}

std::vector<ContactDetector::Finding> ContactDetector::find(const QString& text) const
{
    std::vector<Finding> findings;
    if (m_email) {
        for (const RegexMatch& match : m_email->findAll(text))
            findings.push_back({match.start, match.end - match.start, Kind::email});
    }
    const std::vector<Finding> phones = phoneNumbers(text);
    findings.insert(findings.end(), phones.begin(), phones.end());
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.start < b.start; });
    return findings;
}

std::vector<ContactDetector::Finding> ContactDetector::phoneNumbers(const QString& text) const
{
    using i18n::phonenumbers::PhoneNumberMatch;
    using i18n::phonenumbers::PhoneNumberMatcher;
    using i18n::phonenumbers::PhoneNumberUtil;

    // The matcher reports byte offsets of the UTF-8 text; positions are converted back to UTF-16.
    const QByteArray utf8 = text.toUtf8();
    const std::string input(utf8.constData(), std::size_t(utf8.size()));
    const auto utf16Position = [&](int byteOffset) {
        return QString::fromUtf8(utf8.constData(), byteOffset).size();
    };

    std::vector<Finding> findings;
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    for (const char* region : regions) {
        PhoneNumberMatcher matcher(util, input, region, PhoneNumberMatcher::POSSIBLE, maximumTries);
        PhoneNumberMatch match;
        while (matcher.HasNext() && matcher.Next(&match)) {
            const qsizetype start = utf16Position(match.start());
            const qsizetype end = utf16Position(match.end());
            const Finding finding{start, end - start, Kind::phone};
            if (std::find(findings.begin(), findings.end(), finding) == findings.end())
                findings.push_back(finding);
        }
    }
    return findings;
}

} // namespace tessaro
