# The sheets of a meeting's attachments: its reference documents (attach, remove, regenerate with
# them).

target_sources(tessaro_meetings_qml PRIVATE
  view/MeetingDocumentListModel.cpp view/MeetingDocumentListModel.h
  view/MeetingDocumentsSheetModel.cpp view/MeetingDocumentsSheetModel.h
)
set_source_files_properties(detail/internal/DocumentRow.qml PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
qt_target_qml_sources(tessaro_meetings_qml QML_FILES
  detail/MeetingDocumentsSheet.qml
  detail/internal/DocumentRow.qml
)
target_link_libraries(tessaro_meetings_qml PUBLIC tessaro_attachments tessaro_meetingviews_qml)

if(TESSARO_BUILD_TESTS)
  tessaro_add_tests(tessaro_meetings_attachments_tests
    SCREEN "[./]MeetingDocumentsSheetScreen/"
    tests/MeetingDocumentsSheetModelTest.cpp
    tests/MeetingDocumentsSheetScreenTest.cpp
  )
  target_link_libraries(tessaro_meetings_attachments_tests PRIVATE tessaro_meetings_qml tessaro_meetings_qmlplugin
                        tessaro_meetingviews_qmlplugin tessaro_designsystem_qmlplugin tessaro_screen_testing
                        Qt6::Test)
endif()
