#!/usr/bin/env bash
# Builds the client and runs it against the local content service with the sample content.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build"
exec "$root/build/app/velmora" "$@"
