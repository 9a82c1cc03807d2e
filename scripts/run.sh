#!/usr/bin/env bash
# Builds the client and runs it against the local content service, which serves the generated
# sample content on the address the client's default configuration names (127.0.0.1:8765).
# Extra arguments go to the client.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
"$root/scripts/setup.sh" "$build"

port=8765
service_pid=""
if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  # The service keeps what clients store (slide-panel placements) under service-data.
  "$build/tools/content-service/velmora-content-service" --root "$build/sample" --port "$port" \
    --data "$build/service-data" \
    > "$build/content-service.log" 2>&1 &
  service_pid=$!
  trap 'kill "$service_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 1 100); do
    grep -q "listening on" "$build/content-service.log" 2>/dev/null && break
    sleep 0.05
  done
fi

# The generated read-only data (cursor images, version) stands in for what an install ships.
VELMORA_READONLY_DIR="${VELMORA_READONLY_DIR:-$build/sample/readonly}" "$build/app/velmora" "$@"
