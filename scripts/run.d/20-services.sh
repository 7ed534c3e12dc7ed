# Sourced by scripts/run.sh: starts the substitute web services (tools/zp-services) on
# 127.0.0.1 and points the program's service settings at them. Sourced, so it never exits.

zp_services_start() {
  local bin="$ZP_BUILD/tools/zp-services/zp-services" log="$ZP_RUN_DIR/state/zp-services.log"
  if [ ! -x "$bin" ]; then
    echo "20-services: zp-services is not built; the web services will be unavailable" >&2
    return 1
  fi
  local ports attempt pid="" i
  # The built-in defaults first; free ports when they are taken.
  for attempt in "8731 8732 8733" "0 0 0"; do
    set -- $attempt
    # ZP_SERVICES_ARGS: more options, e.g. --without-currency to try the reference rates.
    # shellcheck disable=SC2086
    "$bin" --listen "$1" --listen "$2" --listen "$3" ${ZP_SERVICES_ARGS:-} >"$log" 2>&1 &
    pid=$!
    for i in $(seq 1 50); do
      [ "$(grep -c '^listening' "$log" 2>/dev/null)" = 3 ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    [ "$(grep -c '^listening' "$log" 2>/dev/null)" = 3 ] && break
    kill "$pid" 2>/dev/null
    pid=""
  done
  if [ -z "$pid" ]; then
    echo "20-services: zp-services did not start, see $log" >&2
    return 1
  fi
  ZP_PIDS+=("$pid")
  ports=($(sed -n 's/^listening 127\.0\.0\.1://p' "$log"))
  local currency="http://127.0.0.1:${ports[0]}" stock="http://127.0.0.1:${ports[1]}"
  local congress="http://127.0.0.1:${ports[2]}"
  # --replace: the ports may differ from the last run's.
  ZP_SETUP_ARGS+=(
    --replace "CurrencyServiceUrl=$currency/CurrencyConvertor.asmx"
    --replace "ZipServiceUrl=$currency/uszip.asmx"
    --replace "StockServiceUrl=$stock/stockquote.asmx"
    --replace "CongressWsdlUrl=$congress/xmlservices/congressmembers.asmx?wsdl"
    --replace "ReferenceRatesUrl=$currency/eurofxref-daily.xml"
    --replace "ServiceNamespace=http://www.zorvikpad.example/webservices/"
    --replace "CongressNamespace=http://www.zorvikpad.example/xmlservices/"
  )
  echo "20-services: web services on 127.0.0.1:${ports[0]}, ${ports[1]}, ${ports[2]} (pid $pid)"
}

zp_services_start || true
unset -f zp_services_start
