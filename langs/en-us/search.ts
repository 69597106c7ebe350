<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TSearchPanel</name>
    <message>
        <source>&amp;Procurar:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>marcas, grupos, notas e links</source>
        <translation>marks, groups, notes and links</translation>
    </message>
    <message>
        <source>Maiúsculas e acentos não contam; todas as palavras precisam aparecer; &quot;entre aspas&quot; é uma frase.</source>
        <translation>Letter case and accents do not matter; every word must appear; &quot;in quotes&quot; is a phrase.</translation>
    </message>
    <message>
        <source>P&amp;asta:</source>
        <translation>F&amp;older:</translation>
    </message>
    <message>
        <source>Escolher a pasta da busca</source>
        <translation>Choose the folder to search</translation>
    </message>
    <message>
        <source>Resultados da busca</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Pasta da busca</source>
        <translation>Folder to search</translation>
    </message>
    <message>
        <source>Procurando...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>%1 (cópia em conflito de %2)</source>
        <translation>%1 (conflict copy of %2)</translation>
    </message>
    <message>
        <source>Nada encontrado.</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>%1 resultados; mostrando os primeiros %2.</source>
        <translation>%1 results; showing the first %2.</translation>
    </message>
    <message>
        <source>%1 resultado(s) em %2 projeto(s).</source>
        <translation>%1 result(s) in %2 project(s).</translation>
    </message>
    <message>
        <source>%1 arquivo(s) não puderam ser lidos.</source>
        <translation>%1 file(s) could not be read.</translation>
    </message>
    <message>
        <source>O projeto %1 não existe mais.</source>
        <translation>The project %1 no longer exists.</translation>
    </message>
</context>
</TS>
