# Sourced by every tool that runs a movement description as its first line
# says, as in examples/fair07.txt:
#
#   # 14 pairs at 7 tables in 13 rounds; check findings 0, averaged badness 3.43: movegen -p14 -b13
#
#   . "$(dirname "$0")/example_switches.sh"
#   example_read examples/fair07.txt || exit 1
#
# Of the words after the word "movegen" (or one ending in it, as
# "build/movegen") only the switches -pN, -rN and -bN count, taken in order as
# movegen takes them: a later one overrides an earlier one, and -p also sets
# the rounds. Every other word there is ignored.
#
# example_read_header reads instead the header of a movement in the text
# format (a file NAME.asc, which movetext runs) into the same variables.
#
# The example_ variables set here are for the scripts that source this file.
# shellcheck shell=bash disable=SC2034

# The rounds for the given pairs when no -r names them, as the programs
# themselves reckon them: an odd number of pairs plays one round more, as its
# sit-out pair makes the number even.
example_default_rounds() { # pairs
    if [ $(($1 % 2)) -eq 1 ]; then
        echo "$1"
    else
        echo $(($1 - 1))
    fi
}

# The number a switch's value starts with, read as the programs read it: the
# leading digits, whatever follows them ignored, saturated at 32767.
example_switch_number() { # value
    local digits=${1%%[!0-9]*}
    digits=${digits#"${digits%%[!0]*}"}
    if [ "${#digits}" -gt 5 ] || [ "${digits:-0}" -gt 32767 ]; then
        echo 32767
    else
        echo "${digits:-0}"
    fi
}

# example_read FILE: reads FILE's first line (of its first 4097 bytes) and sets
#   example_pairs, example_rounds and example_board_sets (empty without -b);
#   example_tables, and example_stem, the name of the movement file movegen
#     writes without its .fr (brip0713);
#   example_switches: the words -pN, -rN and -bN as the line writes them, in
#     its order (-p14 -b13), for a program to take them as movegen takes them,
#     and example_written_card_switches: its -pN and -rN words alone (-p14),
#     for the card programs, which take them as movegen does;
#   example_movegen_switches: -pN -rN and -bN where the line has one
#     (-p14 -r13 -b13), and example_card_switches: -pN -rN;
#   example_findings and example_badness: the figures before the colon, the
#     check findings and the averaged badness (empty where the line has none).
# Returns 1, with example_pairs empty, when the line names no pairs.
example_read() { # file
    local first_line='' word after_movegen=0
    local -a words=()
    # A bounded head: bash reads a long line in quadratic time.
    IFS= read -r first_line < <(head -c 4097 -- "$1") || true
    read -r -a words <<< "$first_line" || true
    example_pairs='' example_rounds='' example_board_sets=''
    example_switches=() example_written_card_switches=()
    for word in "${words[@]}"; do
        if [ "$after_movegen" = 0 ]; then
            case $word in *movegen) after_movegen=1 ;; esac
            continue
        fi
        case $word in
            -p[0-9]*)
                example_pairs=$(example_switch_number "${word#-p}")
                example_rounds=$(example_default_rounds "$example_pairs")
                ;;
            -r[0-9]*) example_rounds=$(example_switch_number "${word#-r}") ;;
            -b[0-9]*) example_board_sets=$(example_switch_number "${word#-b}") ;;
            *) continue ;;
        esac
        example_switches+=("$word")
        case $word in -b*) ;; *) example_written_card_switches+=("$word") ;; esac
    done
    example_findings='' example_badness=''
    if [[ $first_line =~ check\ findings\ ([0-9]+),\ averaged\ badness\ ([0-9.]+): ]]; then
        example_findings=${BASH_REMATCH[1]}
        example_badness=${BASH_REMATCH[2]}
    fi
    example_tables='' example_stem=''
    example_card_switches=() example_movegen_switches=()
    [ -n "$example_pairs" ] || return 1
    example_tables=$(((example_pairs + 1) / 2))
    example_stem=$(printf 'brip%02d%02d' "$example_tables" "$example_rounds")
    example_card_switches=("-p$example_pairs" "-r$example_rounds")
    example_movegen_switches=("${example_card_switches[@]}")
    if [ -n "$example_board_sets" ]; then
        example_movegen_switches+=("-b$example_board_sets")
    fi
}

# example_read_header FILE: reads the header of FILE (of its first 4097
# bytes), a movement in the open text format that movetext reads
# (mitchell.asc): five numbers on the first line, the pairs, the tables, the
# rounds, the board groups and the movement type, separated by any number of
# blanks, tabs, commas and hyphens, and maybe a comment after a '#'; a
# byte-order mark before it is passed over. Sets
#   example_pairs, example_rounds and example_board_sets (the header's board
#     groups);
#   example_tables and example_stem as example_read does, from the pairs and
#     the rounds (brip0707), the movement file movetext writes;
#   example_card_switches: -pN -rN, for the card programs; example_switches
#     and example_written_card_switches the same, example_movegen_switches
#     empty, and example_findings and example_badness empty.
# Whether the numbers make a movement movetext takes is for movetext to say.
# Returns 1, with example_pairs empty, when the first line is no five numbers.
example_read_header() { # file
    local header='' field
    local -a fields=()
    IFS= read -r header < <(head -c 4097 -- "$1") || true
    header=${header#$'\xef\xbb\xbf'}
    header=${header%%[#$'\x1a']*}
    header=${header//[$'\t\r\v\f',-]/ }
    read -r -a fields <<< "$header" || true
    example_pairs='' example_rounds='' example_board_sets='' example_tables='' example_stem=''
    example_switches=() example_written_card_switches=() example_card_switches=()
    example_movegen_switches=() example_findings='' example_badness=''
    [ "${#fields[@]}" -eq 5 ] || return 1
    for field in "${fields[@]}"; do
        case $field in *[!0-9]*) return 1 ;; esac
    done
    example_pairs=$(example_switch_number "${fields[0]}")
    example_rounds=$(example_switch_number "${fields[2]}")
    example_board_sets=$(example_switch_number "${fields[3]}")
    example_tables=$(((example_pairs + 1) / 2))
    example_stem=$(printf 'brip%02d%02d' "$example_tables" "$example_rounds")
    example_card_switches=("-p$example_pairs" "-r$example_rounds")
    example_switches=("${example_card_switches[@]}")
    example_written_card_switches=("${example_card_switches[@]}")
}
