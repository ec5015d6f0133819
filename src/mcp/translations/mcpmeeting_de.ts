<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The labels of the minutes document that "get_meeting" gives outside assistants, in the
     language of a meeting's minutes. Keyed by name; "value.languages" takes the transcript's
     language as %1 and the minutes' language as %2; "value.dateAtTime" joins a date (%1) and a time (%2). -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MCPMeeting</name>
    <message>
        <source>value.untitled</source>
        <translation>Besprechung ohne Titel</translation>
    </message>
    <message>
        <source>label.date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>value.dateAtTime</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>label.duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>label.status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>label.languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>value.languages</source>
        <translation>Transkript auf %1, Protokoll auf %2</translation>
    </message>
    <message>
        <source>label.participants</source>
        <translation>Teilnehmende</translation>
    </message>
    <message>
        <source>label.speakers</source>
        <translation>Sprechende</translation>
    </message>
    <message>
        <source>heading.summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>heading.keyPoints</source>
        <translation>Kernpunkte</translation>
    </message>
    <message>
        <source>heading.topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>heading.timeline</source>
        <translation>Zeitverlauf</translation>
    </message>
    <message>
        <source>heading.markedMoments</source>
        <translation>Markierte Momente</translation>
    </message>
    <message>
        <source>heading.decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>heading.tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>heading.openQuestions</source>
        <translation>Offene Fragen</translation>
    </message>
    <message>
        <source>heading.risks</source>
        <translation>Risiken</translation>
    </message>
    <message>
        <source>heading.followUps</source>
        <translation>Nachverfolgung</translation>
    </message>
    <message>
        <source>heading.notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>label.owner</source>
        <translation>verantwortlich</translation>
    </message>
    <message>
        <source>label.why</source>
        <translation>warum</translation>
    </message>
    <message>
        <source>label.due</source>
        <translation>fällig</translation>
    </message>
    <message>
        <source>value.detectedAutomatically</source>
        <translation>automatisch erkannt</translation>
    </message>
    <message>
        <source>value.minutesNotReady</source>
        <translation>Das Protokoll dieser Besprechung ist noch nicht fertig.</translation>
    </message>
    <message>
        <source>status.scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>status.recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <source>status.paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>status.processingTranscription</source>
        <translation>Wird transkribiert</translation>
    </message>
    <message>
        <source>status.processingAI</source>
        <translation>Protokoll wird erstellt</translation>
    </message>
    <message>
        <source>status.ready</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>status.failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>marker.important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>marker.task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>marker.decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>marker.question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>marker.followUp</source>
        <translation>Nachverfolgung</translation>
    </message>
    <message>
        <source>marker.note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>followUp.followUp</source>
        <translation>Nachverfolgung</translation>
    </message>
    <message>
        <source>followUp.nextMeeting</source>
        <translation>Nächste Besprechung</translation>
    </message>
    <message>
        <source>followUp.deadline</source>
        <translation>Frist</translation>
    </message>
</context>
</TS>
