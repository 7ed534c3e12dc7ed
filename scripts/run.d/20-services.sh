# Sourced by scripts/run.sh: starts the substitute web services (tools/zp-services) on
# 127.0.0.1 and points the program's service settings at them.
zp_services_bin="$ZP_BUILD/tools/zp-services/zp-services"
zp_services_log="$ZP_RUN_DIR/state/zp-services.log"
if [ -x "$zp_services_bin" ]; then
  "$zp_services_bin" --listen 8731 --listen 8732 --listen 8733 >"$zp_services_log" 2>&1 &
  ZP_PIDS+=($!)
  for _ in $(seq 1 50); do
    [ "$(grep -c '^listening' "$zp_services_log" 2>/dev/null)" = 3 ] && break
    kill -0 "${ZP_PIDS[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$(grep -c '^listening' "$zp_services_log" 2>/dev/null)" != 3 ]; then
    echo "zp-services did not start (ports 8731-8733 busy?): $(cat "$zp_services_log")" >&2
  fi
  ZP_SETUP_ARGS+=(
    --set "CurrencyServiceUrl=http://127.0.0.1:8731/CurrencyConvertor.asmx"
    --set "ZipServiceUrl=http://127.0.0.1:8731/uszip.asmx"
    --set "StockServiceUrl=http://127.0.0.1:8732/stockquote.asmx"
    --set "CongressWsdlUrl=http://127.0.0.1:8733/xmlservices/congressmembers.asmx?wsdl"
    --set "ServiceNamespace=http://www.zorvikpad.example/webservices/"
    --set "CongressNamespace=http://www.zorvikpad.example/xmlservices/"
  )
else
  echo "zp-services is not built; the web services will be unavailable" >&2
fi
