# The detail screen's deliverable sections: key points, insights, moments, minutes, action items
# and decisions, with the speaker-identification notice, the automatic-marker badge and the bullet
# rows they share.

target_sources(tessaro_meetings_qml PRIVATE
  view/ActionItemsTabModel.cpp view/ActionItemsTabModel.h
  view/DecisionsTabModel.cpp view/DecisionsTabModel.h
  view/DeliverableText.cpp view/DeliverableText.h
  view/InsightsTabModel.cpp view/InsightsTabModel.h
  view/KeyPointsPaneModel.cpp view/KeyPointsPaneModel.h
  view/KeyedRowsModel.cpp view/KeyedRowsModel.h
  view/MeetingDeliverableTabs.cpp view/MeetingDeliverableTabs.h
  view/MinutesTabModel.cpp view/MinutesTabModel.h
  view/MomentsTabModel.cpp view/MomentsTabModel.h
  view/SpeakersFailureNoticeModel.cpp view/SpeakersFailureNoticeModel.h
)
set_source_files_properties(
  detail/tabs/ActionItemCard.qml
  detail/tabs/DeliverableCard.qml
  detail/tabs/FollowUpRow.qml
  detail/tabs/KeyQuoteRow.qml
  detail/tabs/LinkButton.qml
  detail/tabs/SectionTitle.qml
  PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
qt_target_qml_sources(tessaro_meetings_qml QML_FILES
  detail/tabs/ActionItemCard.qml
  detail/tabs/ActionItemsTabContent.qml
  detail/tabs/AutoMarkerBadge.qml
  detail/tabs/BulletRow.qml
  detail/tabs/DecisionsTabContent.qml
  detail/tabs/DeliverableCard.qml
  detail/tabs/FollowUpRow.qml
  detail/tabs/InsightsTabContent.qml
  detail/tabs/KeyQuoteRow.qml
  detail/tabs/LinkButton.qml
  detail/tabs/MarkedMomentRow.qml
  detail/tabs/MeetingKeyPointsPane.qml
  detail/tabs/MinutesTabContent.qml
  detail/tabs/MomentsTabContent.qml
  detail/tabs/SectionTitle.qml
  detail/tabs/SpeakersFailureNotice.qml
)
target_link_libraries(tessaro_meetings_qml PUBLIC tessaro_processing tessaro_meetingviews_qml Qt6::Gui)

if(TESSARO_BUILD_TESTS)
  tessaro_add_tests(tessaro_meetings_tabs2_tests
    SCREEN "[./](DeliverableTabsScreen|SpeakersNoticeScreen|MinutesLinkScreen)\\."
    tests/DeliverableTabsFixture.h
    tests/DeliverableTabsQmlPlugins.cpp
    tests/DeliverableTabsScreenTest.cpp
    tests/DeliverableTabsTest.cpp
    tests/KeyPointsPaneModelTest.cpp
    tests/SpeakersFailureNoticeModelTest.cpp
  )
  target_link_libraries(tessaro_meetings_tabs2_tests PRIVATE tessaro_meetings_qml tessaro_meetings_qmlplugin
                        tessaro_meetingviews_qmlplugin tessaro_processing_qmlplugin tessaro_designsystem_qmlplugin tessaro_screen_testing Qt6::Test)
endif()
