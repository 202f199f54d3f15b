# Sourced by the scripts that fetch from the network: one line naming what could not be
# fetched and from where, instead of the fetching tool's own pages of errors.

# The Debian archives this machine's apt reads, space-separated (deb822 or one-line format).
debian_archives() {
    # Either kind of file may be missing: that is no error.
    {
        cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs: *//p' || true
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk '$1 == "deb" || $1 == "deb-src" { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; break } }' || true
    } | tr ' ' '\n' | sed '/^$/d' | sort -u | tr '\n' ' ' | sed 's/ $//'
}

# fetch_or_stop WHAT FROM COMMAND...: runs COMMAND with its output kept in a log; when it fails,
# prints one line naming WHAT could not be fetched, FROM where, and the log, and stops.
fetch_or_stop() {
    local what=$1 from=$2 log
    shift 2
    log=$(mktemp "${TMPDIR:-/tmp}/tubrix-fetch.XXXXXX")
    if "$@" >"$log" 2>&1; then
        rm -f "$log"
        return 0
    fi
    echo "$(basename "$0"): could not fetch $what from $from; is the network reachable? ($1's output: $log)" >&2
    exit 1
}
