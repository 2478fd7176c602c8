#!/usr/bin/env bash
# Makes a multimedia word book with a picture, a page, a sound and a video
# in the given folder, for a look at the media pane (media_pane_demo).
set -euo pipefail
dir=${1:?folder}
mkdir -p "$dir"
printf '!multimedia\r\napple\r\n사과\r\nriver\r\n강\r\nbell\r\n종\r\nclock\r\n시계\r\n' > "$dir/demo.ots"
ffmpeg -loglevel error -y -f lavfi -i "testsrc2=size=240x160:duration=1" -frames:v 1 "$dir/apple.jpg"
cat > "$dir/river.html" <<'HTML'
<!DOCTYPE html><html><head><meta charset="utf-8"></head>
<body style="font-family:sans-serif"><h1>강 (river)</h1><p>큰 물줄기. A large natural stream of water.</p></body></html>
HTML
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=660:duration=6" "$dir/bell.mp3"
ffmpeg -loglevel error -y -f lavfi -i "testsrc=size=320x240:rate=15:duration=8" -c:v mpeg4 "$dir/clock.avi"
