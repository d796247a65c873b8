# Sourced by the tools that need a large movement. round_robin_254 prints the
# description of a round robin for 254 pairs: pair 254 stays at table 1
# against pair 1, and table t seats t against 255 - t, so that every
# difference round the ring of the 253 moving pairs stands once. Table t
# starts with board set 2t - 1. With -p253 pair 254 is the sit-out pair.
round_robin_254() {
    echo "1 254 1 1"
    for t in $(seq 2 127); do
        echo "$t $t $((255 - t)) $((2 * t - 1))"
    done
    echo "254 NS"
}

# broken_254 prints a broken one: the same seats without the stationary
# pair's line, and only four board sets among all tables, so that the checks
# report some four million findings.
broken_254() {
    for t in $(seq 1 127); do
        echo "$t $t $((255 - t)) $(((t - 1) % 4 + 1))"
    done
}
