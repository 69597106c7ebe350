<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TSearchPanel</name>
    <message>
        <source>&amp;Procurar:</source>
        <translation>&amp;Procurar:</translation>
    </message>
    <message>
        <source>marcas, grupos, notas e links</source>
        <translation>marcas, grupos, notas e links</translation>
    </message>
    <message>
        <source>Maiúsculas e acentos não contam; todas as palavras precisam aparecer; &quot;entre aspas&quot; é uma frase.</source>
        <translation>Maiúsculas e acentos não contam; todas as palavras precisam aparecer; &quot;entre aspas&quot; é uma frase.</translation>
    </message>
    <message>
        <source>P&amp;asta:</source>
        <translation>P&amp;asta:</translation>
    </message>
    <message>
        <source>Escolher a pasta da busca</source>
        <translation>Escolher a pasta da busca</translation>
    </message>
    <message>
        <source>Resultados da busca</source>
        <translation>Resultados da busca</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Pasta da busca</source>
        <translation>Pasta da busca</translation>
    </message>
    <message>
        <source>Procurando...</source>
        <translation>Procurando...</translation>
    </message>
    <message>
        <source>%1 (cópia em conflito de %2)</source>
        <translation>%1 (cópia em conflito de %2)</translation>
    </message>
    <message>
        <source>Nada encontrado.</source>
        <translation>Nada encontrado.</translation>
    </message>
    <message>
        <source>%1 resultados; mostrando os primeiros %2.</source>
        <translation>%1 resultados; mostrando os primeiros %2.</translation>
    </message>
    <message>
        <source>%1 resultado(s) em %2 projeto(s).</source>
        <translation>%1 resultado(s) em %2 projeto(s).</translation>
    </message>
    <message>
        <source>%1 arquivo(s) não puderam ser lidos.</source>
        <translation>%1 arquivo(s) não puderam ser lidos.</translation>
    </message>
    <message>
        <source>O projeto %1 não existe mais.</source>
        <translation>O projeto %1 não existe mais.</translation>
    </message>
</context>
</TS>
