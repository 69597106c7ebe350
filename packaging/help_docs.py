#!/usr/bin/env python3
"""Manual pages, bash completion and the README's help blocks, made from the programs' own --help.

The programs are asked in English (LANG=C.UTF-8). quorvel-cli's groups are the lines of the
"Groups:" block of its --help; a group's commands are the words at the start of the lines of
"quorvel-cli GROUP --help" (or the word after the group in its usage line); a command's own help
is read where the group's help names one ("... COMMAND --help"). So whatever the programs offer
is what the documents say.

  help_docs.py man --program NAME=PATH... --template-dir DIR --out-dir DIR
  help_docs.py completion --program quorvel-cli=PATH --out FILE
  help_docs.py readme --program NAME=PATH... --readme README.md [--check]
"""
import argparse
import os
import re
import subprocess
import sys


def english_env():
    env = dict(os.environ)
    for name in ("LANGUAGE", "LC_MESSAGES"):
        env.pop(name, None)
    env["LANG"] = env["LC_ALL"] = "C.UTF-8"
    env["QT_QPA_PLATFORM"] = "offscreen"
    return env


def run_help(program, args):
    """The standard output of PROGRAM ARGS... --help, or None when it is not a help text."""
    done = subprocess.run([program] + args + ["--help"], env=english_env(), stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, timeout=60)
    if done.returncode != 0:
        return None
    return done.stdout.decode("utf-8")


def groups_of(top_help):
    """Group names of the "Groups:" block of the top-level help."""
    groups = []
    inside = False
    for line in top_help.splitlines():
        if re.match(r"^\S.*:$", line):
            inside = line.rstrip(":").lower() in ("groups", "grupos")
            continue
        if not line.strip():
            inside = inside and not groups
            continue
        match = re.match(r"^  ([a-z][a-z0-9-]*)\s", line)
        if inside and match:
            groups.append(match.group(1))
    return groups


def commands_of(name, group, group_help):
    """Command names of a group: the lines that name one, else the word after the group in the usage."""
    commands = []
    for line in group_help.splitlines():
        # "  NAME ARGUMENTS   what it does": a lower-case word followed by upper-case
        # arguments, options or the description (a sentence going on is not a command).
        match = re.match(r"^  ([a-z][a-z0-9-]*)(?:$|\s{2,}|\s+[A-Z\[.<\"-])", line)
        if match and match.group(1) not in commands:
            commands.append(match.group(1))
    if not commands:
        match = re.search(re.escape(name) + " " + re.escape(group) + r" ([a-z][a-z0-9-]*)\b", group_help)
        if match:
            commands.append(match.group(1))
    return commands


def options_of(text):
    return sorted(set(re.findall(r"(?<![\w-])(--[a-z][a-z0-9-]*)", text)) - {"--help"})


class CliHelp:
    """Every help text of a program with groups of commands (quorvel-cli): the top level, each
    group, each command that has one."""

    def __init__(self, name, program):
        self.name = name
        self.top = run_help(program, [])
        if self.top is None:
            sys.exit("%s --help failed" % program)
        self.groups = []  # (group, help, commands, [(command, help)])
        for group in groups_of(self.top):
            text = run_help(program, [group])
            if text is None:
                sys.exit("%s %s --help failed" % (program, group))
            own = []
            for command in re.findall(r'"(?:' + re.escape(name) + ' )?' + re.escape(group) + r' ([a-z][a-z0-9-]*) --help"', text):
                command_help = run_help(program, [group, command])
                if command_help and command not in [c for c, _ in own]:
                    own.append((command, command_help))
            self.groups.append((group, text, commands_of(name, group, text), own))


def roff_lines(text):
    out = []
    for line in text.rstrip("\n").split("\n"):
        line = line.replace("\\", "\\e").replace("-", "\\-")
        # groff reads its input as Latin-1 unless told otherwise: other letters by their code.
        line = "".join(c if ord(c) < 128 else "\\[u%04X]" % ord(c) for c in line)
        if line.startswith((".", "'")):
            line = "\\&" + line
        out.append(line)
    return "\n".join(out)


def roff_block(text):
    return ".nf\n" + roff_lines(text) + "\n.fi\n"


def man_section(name, program):
    """The roff text that replaces the line '.\\" help' in the page's template: the commands of a
    program with groups, else the options."""
    text = run_help(program, [])
    if text is None:
        sys.exit("%s --help failed" % program)
    if groups_of(text):
        cli = CliHelp(name, program)
        parts = [".SH COMMANDS\n", roff_block(cli.top)]
        for group, text, _, own in cli.groups:
            parts.append(".SS %s\n" % group)
            parts.append(roff_block(text))
            for command, command_help in own:
                parts.append(".PP\n")
                parts.append(roff_block(command_help))
        return "".join(parts)
    return ".SH OPTIONS\n" + roff_block(text)


def programs_arg(values):
    programs = {}
    for value in values:
        name, _, path = value.partition("=")
        programs[name] = path
    return programs


def do_man(args):
    for name, program in programs_arg(args.program).items():
        with open(os.path.join(args.template_dir, name + ".1"), encoding="utf-8") as f:
            template = f.read()
        if '.\\" help\n' not in template:
            sys.exit("%s.1: no help line to replace" % name)
        page = template.replace('.\\" help\n', man_section(name, program))
        os.makedirs(args.out_dir, exist_ok=True)
        with open(os.path.join(args.out_dir, name + ".1"), "w", encoding="utf-8") as f:
            f.write(page)


COMPLETION = r'''# bash completion for quorvel-cli, made from its --help when the program was built.
_quorvel_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} words=""
    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "@GROUPS@ --help --version" -- "$cur"))
        return
    fi
    local group=${COMP_WORDS[1]} command=""
    [ "$COMP_CWORD" -gt 2 ] && command=${COMP_WORDS[2]}
    if [ "$COMP_CWORD" -eq 2 ]; then
        case "$group" in
@COMMANDS@
        esac
    fi
    if [ -n "$words" ] && [[ "$cur" != -* ]]; then
        COMPREPLY=($(compgen -W "$words --help" -- "$cur"))
        return
    fi
    if [[ "$cur" == -* ]]; then
        case "$group $command" in
@OPTIONS@
        esac
        COMPREPLY=($(compgen -W "$words --help" -- "$cur"))
        return
    fi
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -F _quorvel_cli quorvel-cli
'''


def command_lines(group_help, command):
    """The line of COMMAND in its group's help and the lines that continue it."""
    lines = group_help.splitlines()
    for i, line in enumerate(lines):
        if re.match(r"^  " + re.escape(command) + r"(\s|$)", line):
            text = [line]
            while i + 1 < len(lines) and re.match(r"^ {4,}", lines[i + 1]):
                i += 1
                text.append(lines[i])
            return "\n".join(text)
    return ""


def do_completion(args):
    cli = CliHelp("quorvel-cli", programs_arg(args.program)["quorvel-cli"])
    commands = []
    options = []
    for group, text, group_commands, own in cli.groups:
        own_help = dict(own)
        if not group_commands:
            found = options_of(text)
            if found:
                options.append('            "%s "*) words="%s" ;;' % (group, " ".join(found)))
            continue
        commands.append('            %s) words="%s" ;;' % (group, " ".join(group_commands)))
        for command in group_commands:
            if command in own_help:
                command_text = own_help[command]
            elif len(group_commands) == 1:
                command_text = text
            else:
                command_text = command_lines(text, command)
            found = options_of(command_text)
            if found:
                options.append('            "%s %s") words="%s" ;;' % (group, command, " ".join(found)))
    script = (COMPLETION.replace("@GROUPS@", " ".join(g for g, _, _, _ in cli.groups))
              .replace("@COMMANDS@", "\n".join(commands))
              .replace("@OPTIONS@", "\n".join(options)))
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(script)


def readme_block(name, program):
    text = run_help(program, [])
    if text is None:
        sys.exit("%s --help failed" % program)
    lines = ["    $ %s --help" % name] + [("    " + line).rstrip() for line in text.rstrip("\n").split("\n")]
    return "\n".join(lines) + "\n"


def do_readme(args):
    with open(args.readme, encoding="utf-8") as f:
        readme = f.read()
    updated = readme
    for name, program in programs_arg(args.program).items():
        pattern = re.compile(r"(<!-- help: %s -->\n\n)(.*?)(\n<!-- end of help -->)" % re.escape(name), re.S)
        if not pattern.search(updated):
            sys.exit("%s: no block <!-- help: %s --> ... <!-- end of help -->" % (args.readme, name))
        block = readme_block(name, program)
        updated = pattern.sub(lambda m: m.group(1) + block + m.group(3), updated)
    if args.check:
        if updated != readme:
            sys.stdout.write("The help blocks of %s differ from the programs' --help; "
                             "scripts/update-help.sh writes them again.\n" % args.readme)
            sys.exit(1)
        return
    if updated != readme:
        with open(args.readme, "w", encoding="utf-8") as f:
            f.write(updated)


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="what", required=True)
    man = sub.add_parser("man")
    man.add_argument("--program", action="append", required=True)
    man.add_argument("--template-dir", required=True)
    man.add_argument("--out-dir", required=True)
    completion = sub.add_parser("completion")
    completion.add_argument("--program", action="append", required=True)
    completion.add_argument("--out", required=True)
    readme = sub.add_parser("readme")
    readme.add_argument("--program", action="append", required=True)
    readme.add_argument("--readme", required=True)
    readme.add_argument("--check", action="store_true")
    args = parser.parse_args()
    {"man": do_man, "completion": do_completion, "readme": do_readme}[args.what](args)


if __name__ == "__main__":
    main()
