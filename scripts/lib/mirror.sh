# shellcheck shell=bash
# Sourced. debian_mirror prints the URI of the host's main Debian archive, as its apt sources
# name it (deb822 .sources files or one-line lists), so a new root uses the same mirror.
debian_mirror() {
    local file uri
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # The first stanza of type deb whose suites are not the security ones.
        uri=$(awk 'BEGIN { RS = ""; FS = "\n" }
            {
                types = uris = suites = ""
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^Types:/) types = $i
                    if ($i ~ /^URIs:/) { uris = $i; sub(/^URIs:[ \t]*/, "", uris); sub(/[ \t].*/, "", uris) }
                    if ($i ~ /^Suites:/) suites = $i
                }
                if (types ~ /[ \t]deb([ \t]|$)/ && suites !~ /-security/ && uris ~ /debian\/?$/) { print uris; exit }
            }' "$file")
        [ -n "$uri" ] && echo "$uri" && return 0
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        uri=$(awk '$1 == "deb" { line = $0; sub(/\[[^]]*\]/, "", line); split(line, f)
                if (f[3] !~ /-security/ && f[2] ~ /debian\/?$/) { print f[2]; exit } }' "$file")
        [ -n "$uri" ] && echo "$uri" && return 0
    done
    echo "no Debian archive found in the apt sources" >&2
    return 1
}
