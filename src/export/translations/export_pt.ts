<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The labels of the meeting PDF and Markdown exports, written in the label language of an
     export whatever the interface language is. Keys are the English labels. -->
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>MeetingExport</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Key ideas</source>
        <translation>Ideias principais</translation>
    </message>
    <message>
        <source>To apply</source>
        <translation>Para aplicar</translation>
    </message>
    <message>
        <source>Resources mentioned</source>
        <translation>Recursos mencionados</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisões</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Open questions</source>
        <translation>Perguntas em aberto</translation>
    </message>
    <message>
        <source>Risks and open issues</source>
        <translation>Riscos e questões em aberto</translation>
    </message>
    <message>
        <source>Follow-ups</source>
        <translation>Acompanhamentos</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>Marked moments</source>
        <translation>Momentos marcados</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tópicos</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apêndice</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>In person</source>
        <translation>Presencial</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videochamada</translation>
    </message>
    <message>
        <source>Google Meet</source>
        <translation>Google Meet</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>Processed on device</source>
        <translation>Processado no dispositivo</translation>
    </message>
    <message>
        <source>Processed in Cloud AI</source>
        <translation>Processado com IA na nuvem</translation>
    </message>
    <message>
        <source>Processed in Cloud AI and on device</source>
        <translation>Processado com IA na nuvem e no dispositivo</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Decisão</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>Acompanhamento</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Orador</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Orador %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 às %2</translation>
    </message>
</context>
</TS>
