#!/usr/bin/env bash
# Makes the small media files the media tests play. Run once when they change; the results are
# committed, so tests never need ffmpeg. Every file is 10 s long and well under 100 KB.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
ff=(ffmpeg -hide_banner -loglevel error -y)
label="drawtext=fontfile=$font:fontsize=28:fontcolor=white:box=1:boxcolor=black:x=8:y=8:text='%{frame_num}',drawtext=fontfile=$font:fontsize=14:fontcolor=white:box=1:boxcolor=black:x=8:y=96:text='%{pts\:hms}'"

# H.264 + AAC, 160x120 at 15 fps, frame number and time drawn on every picture.
"${ff[@]}" -f lavfi -i "testsrc=size=160x120:rate=15:duration=10" \
  -f lavfi -i "sine=frequency=440:sample_rate=22050:duration=10" \
  -vf "$label" -c:v libx264 -preset veryslow -crf 35 -pix_fmt yuv420p \
  -c:a aac -b:a 24k -ac 1 -movflags +faststart -shortest video.mp4

# The same picture without an audio track.
"${ff[@]}" -i video.mp4 -an -c:v copy -movflags +faststart video-noaudio.mp4

# VP8 + Opus in WebM.
"${ff[@]}" -f lavfi -i "testsrc=size=160x120:rate=15:duration=10" \
  -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=10" \
  -vf "$label" -c:v libvpx -b:v 30k -deadline good -c:a libopus -b:a 12k -ac 1 -shortest video.webm

# 440 Hz tones.
"${ff[@]}" -f lavfi -i "sine=frequency=440:sample_rate=22050:duration=10" -c:a libmp3lame -b:a 32k -ac 1 tone.mp3
# Opus in Ogg: libvlc 3.0 cannot seek in a Vorbis file this small (every seek ends it).
"${ff[@]}" -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=10" -c:a libopus -b:a 16k -ac 1 tone.ogg

# A sound track of digital silence: it plays, and there is nothing to hear.
"${ff[@]}" -f lavfi -i "anullsrc=channel_layout=mono:sample_rate=22050" -t 10 -c:a libmp3lame -b:a 32k silence.mp3

# A file with a media extension and no media inside. It must be this short: no demuxer can probe
# it, so libvlc reports an error. (Kilobytes of junk are opened by a raw demuxer instead and simply
# reach their end at once.)
printf 'garbage' > garbage.mp4

ls -l video.mp4 video-noaudio.mp4 video.webm tone.mp3 tone.ogg silence.mp3 garbage.mp4
