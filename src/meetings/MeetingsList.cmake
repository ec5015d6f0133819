# The meetings list: the rows with their cards and search snippets, the debounced search through
# the memory, deletion after confirmation, and the way into a meeting's detail screen and into the
# questions about all meetings.

target_sources(tessaro_meetings_qml PRIVATE
  list/MeetingListModel.cpp list/MeetingListModel.h
  list/MeetingListValues.cpp list/MeetingListValues.h
  list/MeetingsListViewModel.cpp list/MeetingsListViewModel.h
)
target_include_directories(tessaro_meetings_qml PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/list)
qt_target_qml_sources(tessaro_meetings_qml QML_FILES
  list/AskAllMeetingsSheet.qml
  list/MeetingGlassListRow.qml
  list/MeetingsListView.qml
  list/SearchSnippet.qml
)
target_link_libraries(tessaro_meetings_qml PUBLIC tessaro_meetingviews_qml tessaro_memory tessaro_speakers
                      QCoro6::Core)

if(TESSARO_BUILD_TESTS)
  tessaro_add_tests(tessaro_meetings_list_tests
    SCREEN "[./]MeetingsListScreenTest\\."
    tests/FixtureMeetingsTest.cpp
    tests/MeetingListValuesTest.cpp
    tests/MeetingsListQmlPlugins.cpp
    tests/MeetingsListScreenTest.cpp
    tests/MeetingsListViewModelTest.cpp
  )
  target_link_libraries(tessaro_meetings_list_tests PRIVATE tessaro_meetings_qml tessaro_meetings_testfixtures
                        tessaro_meetings_qmlplugin tessaro_meetingviews_qmlplugin tessaro_processing_qmlplugin
                        tessaro_transcription_qmlplugin tessaro_platform_qmlplugin tessaro_designsystem_qmlplugin
                        tessaro_screen_testing Qt6::Test)
endif()
