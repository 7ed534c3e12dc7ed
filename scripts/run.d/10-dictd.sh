# Sourced by scripts/run.sh: starts a local DICT server on 127.0.0.1 with Debian's free
# dictionaries and the demonstration databases, and points the program at it.
# Sourced, so it never exits and leaves no shell options changed.

zp_dictd_start() {
  local dir="$ZP_RUN_DIR/dictd" share=/usr/share/dictd
  if ! command -v dictd >/dev/null || ! command -v dictfmt >/dev/null; then
    echo "10-dictd: dictd or dictfmt missing; look-ups go to the configured server" >&2
    return 1
  fi
  if [ "$(id -u)" = 0 ]; then
    # Started as root, dictd gives up root before it reads its databases, and the
    # checkout may lie under a folder only root can enter.
    dir="$(mktemp -d /tmp/zp-run-dictd.XXXXXX)" || return 1
    ZP_TEMP_DIRS+=("$dir")
    chmod 755 "$dir"
  else
    mkdir -p "$dir"
  fi
  bash "$ZP_ROOT/tools/demo-dict/build.sh" "$dir" || return 1

  local conf="$dir/dictd.conf"
  {
    echo 'global {'
    echo '}'
    echo 'access { allow 127.0.0.1 }'
    [ -e "$share/gcide.index" ] &&
      echo "database gcide { data \"$share/gcide.dict.dz\" index \"$share/gcide.index\" }"
    # The names the program sends, and the codes Debian's FreeDict files carry.
    local pair ours debian
    for pair in afr-deu afr-eng ara-eng cro-eng:hrv-eng cze-eng:ces-eng dan-eng deu-eng \
      deu-fra deu-ita deu-nld deu-por eng-afr eng-ara eng-cro:eng-hrv eng-cze:eng-ces eng-deu \
      eng-fra eng-hin eng-hun eng-iri:eng-gle eng-ita eng-lat eng-nld eng-por eng-rom eng-rus \
      eng-spa eng-swa:eng-swh eng-swe eng-tur eng-wel:eng-cym fra-deu fra-eng fra-nld hun-eng \
      iri-eng:gle-eng ita-deu jpn-deu kha-deu lat-deu lat-eng nld-deu nld-eng nld-fra por-deu \
      por-eng sco-deu:gla-deu scr-eng:srp-eng slo-eng:slv-eng spa-eng swa-eng:swh-eng swe-eng \
      tur-deu tur-eng; do
      ours="${pair%%:*}"
      debian="${pair##*:}"
      [ -e "$share/freedict-$debian.index" ] &&
        echo "database $ours { data \"$share/freedict-$debian.dict.dz\" index \"$share/freedict-$debian.index\" }"
    done
    echo "database world02 { data \"$dir/world02.dict\" index \"$dir/world02.index\" }"
    echo "database gaz-place { data \"$dir/gaz-place.dict\" index \"$dir/gaz-place.index\" }"
  } >"$conf"

  local port=2628 p
  if (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null; then
    port=""
    for p in $(seq 26280 26379); do
      if ! (exec 3<>/dev/tcp/127.0.0.1/$p) 2>/dev/null; then port=$p; break; fi
    done
    [ -n "$port" ] || { echo "10-dictd: no free port" >&2; return 1; }
  fi
  dictd -c "$conf" -d nodetach --listen-to 127.0.0.1 -p "$port" --locale C.UTF-8 \
    >"$dir/dictd.log" 2>&1 &
  local pid=$! greeting="" i
  for i in $(seq 1 100); do
    greeting="$( (exec 3<>"/dev/tcp/127.0.0.1/$port" && IFS= read -r -t 5 line <&3 &&
      printf '%s' "$line") 2>/dev/null)" || true
    case "$greeting" in 220*) break ;; esac
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  case "$greeting" in
    220*) ;;
    *)
      echo "10-dictd: dictd did not start, see $dir/dictd.log" >&2
      kill "$pid" 2>/dev/null
      return 1
      ;;
  esac
  ZP_PIDS+=("$pid")
  # --replace: the port may differ from the last run's.
  ZP_SETUP_ARGS+=(--replace "DictServer=127.0.0.1:$port")
  echo "10-dictd: DICT server on 127.0.0.1:$port (pid $pid)"
}

zp_dictd_start || true
unset -f zp_dictd_start
