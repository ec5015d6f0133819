#include "app/view/SidebarModel.h"

namespace tessaro {

using namespace Qt::StringLiterals;

SidebarModel::SidebarModel(bool showsTeams, QObject* parent)
    : QAbstractListModel(parent)
{
    for (SidebarSection section : allCases<SidebarSection>()) {
        if (section != SidebarSection::teams || showsTeams)
            m_sections.push_back(section);
    }
}

int SidebarModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_sections.size());
}

QVariant SidebarModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SidebarSection section = m_sections[std::size_t(index.row())];
    switch (role) {
    case SectionRole:
        return rawValue(section);
    case TitleRole:
    case Qt::DisplayRole:
        return title(section);
    case SymbolRole:
        return symbol(section);
    case BadgeRole:
        return 0; // only the Teams row counts due tasks
    default:
        return {};
    }
}

QHash<int, QByteArray> SidebarModel::roleNames() const
{
    return {{SectionRole, "section"}, {TitleRole, "title"}, {SymbolRole, "symbol"}, {BadgeRole, "badge"}};
}

int SidebarModel::rowOf(const QString& section) const
{
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        if (rawValue(m_sections[i]) == section)
            return int(i);
    }
    return -1;
}

QString SidebarModel::title(SidebarSection section)
{
    switch (section) {
    case SidebarSection::home:
        return tr("Home");
    case SidebarSection::meetings:
        return tr("Meetings");
    case SidebarSection::calendar:
        return tr("Calendar");
    case SidebarSection::record:
        return tr("Record");
    case SidebarSection::teams:
        return tr("Teams");
    case SidebarSection::settings:
        return tr("Settings");
    }
    return {};
}

QString SidebarModel::symbol(SidebarSection section)
{
    switch (section) {
    case SidebarSection::home:
        return u"house"_s;
    case SidebarSection::meetings:
        return u"list.bullet.rectangle"_s;
    case SidebarSection::calendar:
        return u"calendar"_s;
    case SidebarSection::record:
        return u"record.circle"_s;
    case SidebarSection::teams:
        return u"person.3"_s;
    case SidebarSection::settings:
        return u"gearshape"_s;
    }
    return {};
}

} // namespace tessaro
