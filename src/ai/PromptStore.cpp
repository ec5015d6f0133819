#include "ai/PromptStore.h"

#include "ai/AIPrompts.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QString kVersionKey = u"promptOverride.version"_s;
/// Written with every stored override; nothing reads it back.
constexpr int kOverrideVersion = 11;

/// A suite becomes a settings file of its own beside the application's, so only a plain file
/// name can name one: anything that could reach another folder falls back to the application's
/// settings.
bool isPlainSuiteName(const QString& name)
{
    return !name.trimmed().isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(u'\\');
}

std::unique_ptr<QSettings> openSettings(const std::optional<QString>& suiteName)
{
    if (suiteName && isPlainSuiteName(*suiteName))
        return std::make_unique<QSettings>(QCoreApplication::organizationName(), *suiteName);
    return std::make_unique<QSettings>();
}

} // namespace

PromptStore::PromptStore(std::optional<QString> suiteName)
    : m_suiteName(std::move(suiteName))
{
}

QString PromptStore::key(PromptKind kind)
{
    return u"promptOverride."_s + rawValue(kind);
}

bool PromptStore::hasOverride(PromptKind kind) const
{
    const QVariant value = openSettings(m_suiteName)->value(key(kind));
    return value.isValid() && value.typeId() == QMetaType::QString;
}

QString PromptStore::prompt(PromptKind kind) const
{
    const QVariant value = openSettings(m_suiteName)->value(key(kind));
    if (value.isValid() && value.typeId() == QMetaType::QString)
        return value.toString();
    return AIPrompts::defaultPrompt(kind);
}

void PromptStore::save(const QString& text, PromptKind kind) const
{
    const QString trimmed = text.trimmed();
    const auto settings = openSettings(m_suiteName);
    if (!trimmed.isEmpty() && trimmed != AIPrompts::defaultPrompt(kind)) {
        settings->setValue(key(kind), trimmed);
        settings->setValue(kVersionKey, kOverrideVersion);
    } else {
        settings->remove(key(kind));
    }
}

void PromptStore::removeOverride(PromptKind kind) const
{
    openSettings(m_suiteName)->remove(key(kind));
}

} // namespace tessaro
