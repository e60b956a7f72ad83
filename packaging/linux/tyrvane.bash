# bash completion for tyrvane: its options, and the names of the races, professions and extra
# characters as the program itself lists them (tyrvane --list), in German and English. Names are
# offered without their blanks, which the program takes as well.

# The names of one section of the list: 1 races, 2 professions, 3 extra characters.
_tyrvane_names()
{
    local program=$1 section=$2 language
    for language in de en; do
        "$program" --list --language "$language" 2>/dev/null |
            awk -F '\t' -v section="$section" \
                '!/^\t/ { n++ } /^\t/ && n == section { gsub(/ /, "", $2); print $2 }'
    done | LC_ALL=C sort -u
}

_tyrvane()
{
    local current=${COMP_WORDS[COMP_CWORD]} option=${COMP_WORDS[COMP_CWORD - 1]:-}
    # "--race=Gn" comes as the words "--race", "=" and "Gn".
    if [ "$current" = "=" ]; then
        option=${COMP_WORDS[COMP_CWORD - 1]} current=
    elif [ "$option" = "=" ] && [ "$COMP_CWORD" -ge 2 ]; then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    local section='' words=''
    case $option in
    --race) section=1 ;;
    --profession) section=2 ;;
    --character) section=3 ;;
    --language) words="de en" ;;
    --level | --levels) COMPREPLY=() && return ;;
    *) words="--race --profession --character --level --levels --list --language --help --version" ;;
    esac
    if [ -n "$section" ]; then
        words=$(_tyrvane_names "$1" "$section")
    fi
    local IFS=$' \n'
    mapfile -t COMPREPLY < <(compgen -W "$words" -- "$current")
}
complete -F _tyrvane tyrvane
