#pragma once

#include <QSet>
#include <QString>

namespace tessaro {

/// The screens that have played their card entrance in this run of the application: only a
/// screen's first appearance animates its cards in. One set per application, built by the
/// composition root and shared by the screens that animate cards ("home", "meetings").
class FirstAppearanceSet {
public:
    /// Adds `screen`; true when it was not in the set yet.
    bool insert(const QString& screen);

private:
    QSet<QString> m_screens;
};

} // namespace tessaro
