export default {
  'sync.offline': '离线',
  'sync.online': '已同步',
  'sync.syncing': '正在同步…',
  'sync.error': '同步出错',
  'sync.phase.migrating': '正在准备数据库…',
  'sync.phase.reading': '正在读取本地数据…',
  'sync.phase.uploading': '正在上传更改…',
  'sync.phase.pulling': '正在从服务器获取数据…',
  'sync.phase.done': '同步完成',
};
